// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// NavFrame: the two menus and the "Меню" and "Выход" buttons of the mini-program windows.
#pragma once

namespace platform {
class Form;
class Navigator;
} // namespace platform

namespace NavFrame {
// Adds the frame of window formNumber (2 to 6) to it, wired to the navigator.
void attach(platform::Form *form, int formNumber, platform::Navigator *navigator);
} // namespace NavFrame
