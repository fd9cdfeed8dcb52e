// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what the program sets once, before its first window: its name, icon and look.
#pragma once

void setUpProgram();
