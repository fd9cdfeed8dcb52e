// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt 6.4's platform of the browser (WebAssembly) lacks, given by the program itself: the
// fonts of a system, the desktop's Russian regional settings, Qt's Russian texts, windows placed
// as a window manager would, and an end. Elsewhere these do nothing. The browser test
// (tests/web/) shows each of them.
#pragma once

namespace platform {

// In the browser: registers the program's fonts (Liberation Sans, which the layouts are measured
// with), sets the Russian locale, loads Qt's Russian texts, and places each window in the middle
// of the page as it is first shown, telling the page its title and where it lies.
void setUpBrowser();

// Leaves the event loop with the status. In the browser, where the loop never returns to main(),
// the program ends there, and the page shows that it has.
void leaveEventLoop(int status);

} // namespace platform
