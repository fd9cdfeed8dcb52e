// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar under a screen reader: the highlighted menu item keeps the reader's focus.
#pragma once

namespace platform {

// Once for the application: while a screen reader is there, the highlighted item of an open
// menu is reported again when Qt reports the focus of the window under it.
void keepMenuFocusForScreenReaders();

} // namespace platform
