// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look, the same on every desktop: one style, the program's own fonts.
#pragma once

namespace platform {

// Sets the style and the fonts; called once, before the first window.
void setUpApplication();

// A push button with this property set to true is drawn by the program's style in the solid
// colour of its palette's Button role, with a plain border: 1 px #7a7a7a, 2 px #000000 while it
// has the focus, 2 px #404040 around a fill darker by 15 % while it is pressed; #8c8c8c text in
// a 1 px #a8a8a8 border while it is disabled.
inline constexpr char solidButtonProperty[] = "solidButton";
// A group box without a caption that has this property is drawn by the program's style as a
// plain 1 px #808080 line around the box, filled in the property's colour unless that is invalid.
inline constexpr char plainFrameProperty[] = "plainFrameFill";

} // namespace platform
