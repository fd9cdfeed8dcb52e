// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look, the same on every desktop: one style, the program's own fonts.
#pragma once

namespace platform {

// Sets the style and the fonts; called once, before the first window.
void setUpApplication();

} // namespace platform
