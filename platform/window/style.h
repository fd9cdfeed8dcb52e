// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look, the same on every desktop: one style, the program's own fonts, and the
// frames, coloured buttons, borders and lines, all drawn here, in whole device pixels.
#pragma once

#include <QColor>
#include <QRect>
#include <QRgb>

class QGroupBox;
class QPainter;
class QPushButton;
class QWidget;

namespace platform {

// Sets the program's style and its default font on the application.
void setUpStyle();

// A border: how many logical pixels wide, and its colour 0xRRGGBB.
struct BorderRule
{
    int width;
    QRgb colour;
};

// A coloured button is drawn in the exact solid colour it was given, never shaded as the
// toolkit's style would; its border says which state it is in.
namespace solidButton {
inline constexpr BorderRule normal { 1, 0x7a7a7a };
// Wider and dark: the button that Space or Enter would press.
inline constexpr BorderRule focused { 2, 0x000000 };
// While it is held down the fill darkens too, by this factor (QColor::darker).
inline constexpr BorderRule pressed { 2, 0x404040 };
inline constexpr int pressedDarker = 115;
// Greyed, so that the button reads as one that does nothing now.
inline constexpr BorderRule disabled { 1, 0xa8a8a8 };
inline constexpr QRgb disabledText = 0x8c8c8c;
} // namespace solidButton

// A frame: a plain line around it, its fill inside, and a caption, if it has one, set into the
// top line: the line runs through the middle of the caption's first line of text.
namespace frameLook {
inline constexpr BorderRule line { 1, 0x808080 };
// The caption's place on the top line, from the frame's left edge, and the fill that clears
// the line on each side of the caption's text.
inline constexpr int captionLeft = 6;
inline constexpr int captionPadding = 2;
} // namespace frameLook

// The button is drawn by the program's style as a coloured button: its fill is its palette's
// Button colour.
void drawAsSolidButton(QPushButton *button);
bool isSolidButton(const QWidget *widget);
// The frame is drawn by the program's style as a frame of the program's (frameLook): filled
// with fill where it is valid, else the window shows through.
void drawAsProgramFrame(QGroupBox *frame, QColor fill);
// Whether a widget is a frame that the program's style draws.
bool isProgramFrame(const QWidget *widget);

// A line one logical pixel wide in black, in the rectangle of its own widget, between two of the
// rectangle's corners (a slanting line) or along its top or left edge; from and to are in the
// rectangle's coordinates. Drawn in whole device pixels, as every line and border is.
void drawLine(QPainter *painter, const QRect &rect, QPoint from, QPoint to);

} // namespace platform
