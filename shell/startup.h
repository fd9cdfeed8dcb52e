// Start-up: what the program sets once, before its first window: its name, icon, look and the
// language of the toolkit's own texts.
#pragma once

void setUpProgram();
