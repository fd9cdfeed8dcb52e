// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit of every position and size in the windows' layouts: 1440 make an inch.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

constexpr int twipsPerInch = 1440;

// The logical dots per inch that Qt lays text out at, and so the layouts too: 96, where 15
// twips make one pixel, unless Qt reports another (its scaling off and a larger font DPI, as
// QT_FONT_DPI=144 gives), so that text and geometry grow together. Read once, when the first
// control is laid out after the application has started; 96 before.
int layoutDotsPerInch();

inline int toPixels(int twips)
{
    return twips * layoutDotsPerInch() / twipsPerInch;
}

struct TwipSize
{
    int width;
    int height;

    QSize toPixels() const { return { platform::toPixels(width), platform::toPixels(height) }; }
};

struct TwipPoint
{
    int x;
    int y;

    QPoint toPixels() const { return { platform::toPixels(x), platform::toPixels(y) }; }
};

struct TwipRect
{
    int left;
    int top;
    int width;
    int height;

    QRect toPixels() const
    {
        return { platform::toPixels(left), platform::toPixels(top), platform::toPixels(width),
            platform::toPixels(height) };
    }
};

} // namespace platform
