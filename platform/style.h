// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look, the same on every desktop: one style, the program's own fonts, and the
// frames, coloured buttons, borders and lines that the style draws in whole device pixels.
#pragma once

#include <QColor>
#include <QRect>
#include <QRgb>
#include <QTransform>

class QGroupBox;
class QPainter;
class QPushButton;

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

// Lines and borders in whole device pixels. On a screen whose device pixel ratio is not a whole
// number, a line one logical pixel wide would fall between device pixels and be drawn one
// pixel wide on one side of a control and two (or none) on another. Here a logical pixel of a
// line is as many whole device pixels as the ratio holds (at least one), the same for every
// line and border of every window; a control's edges go to the device pixels its own area
// (and so its clipping) starts and ends at. At ratios 1 and 2 this is exactly what the
// toolkit draws.
class DevicePixels
{
public:
    explicit DevicePixels(QPainter *painter);

    // The device pixels that logical pixels of a line or border are wide.
    int width(int logicalPixels) const { return logicalPixels * unit; }
    // The device pixels of a rectangle of the painter's logical coordinates.
    QRect rect(const QRect &logical) const;
    // Fills device pixels.
    void fill(const QRect &device, const QColor &colour) const;
    // A border inside the device rectangle, width device pixels on each side.
    void border(const QRect &device, int width, const QColor &colour) const;
    // A straight line, width device pixels wide, from the pixel whose top left corner is from
    // to the pixel whose top left corner is to, both in device pixels (its ends included).
    void line(QPoint from, QPoint to, int width, const QColor &colour) const;

private:
    QPainter *painter;
    QTransform toDevice;
    int unit;
};

} // namespace platform
