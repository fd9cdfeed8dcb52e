// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what the program sets once, before its first window: its name, icon, look and the
// language of the toolkit's own texts.
#pragma once

void setUpProgram();
