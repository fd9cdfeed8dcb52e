// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit of every position and size in the windows' layouts.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// At 96 dots per inch 15 twips make one pixel.
constexpr int twipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / twipsPerPixel;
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
