// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down menu closed by the choice of an item leaves nothing of itself behind.
#pragma once

class QMenu;

namespace platform {

// Once for each drop-down, when it is made: every close of it gives back what Qt tied to its
// window while it had the keyboard.
void forgetFocusLinkOnClose(QMenu *menu);

} // namespace platform
