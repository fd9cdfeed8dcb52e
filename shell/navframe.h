// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// navframe: the two menus and the "Меню" and "Выход" buttons of the mini-program windows.
#pragma once

namespace platform {
class Form;
}
struct Program;

namespace navframe {
// Adds the frame of the program's row (shell/programs.h) to its window, wired to the window's
// navigator.
void attach(platform::Form *form, const Program &program);
} // namespace navframe
