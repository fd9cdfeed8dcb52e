// The menu bar under a screen reader: the highlighted menu item keeps the reader's focus.
#pragma once

namespace platform {

// Installs, once for the application, the guard that re-reports the highlighted item of an open
// menu when Qt reports the focus of the window under it while the menu is open.
void keepMenuFocusForScreenReaders();

} // namespace platform
