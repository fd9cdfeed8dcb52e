// Start-up: what the program sets once, before its first window: its name, icon and look.
#pragma once

void setUpProgram();
