// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The mini-program windows: one row each, in the main window's order. A row says the window's
// number, its button on the main window (whose caption is also its item in «Меню программ»), the
// navigation frame it gets, and how it is made. A new window is a new row.
#pragma once

#include "apps/calculator/form3.h"
#include "apps/calendar/form5.h"
#include "apps/lucky7/form2.h"
#include "apps/quiz/form6.h"
#include "apps/restaurant/form4.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"

#include <memory>

struct FrameButton
{
    const char16_t *name;
    platform::TwipRect rect;
    platform::Colour colour;
};

// The navigation frame of a mini-program window (shell/navframe.cpp).
struct FrameLayout
{
    const char16_t *firstMenu; // its name is its caption
    const char16_t *programMenu;
    FrameButton menuButton;
    FrameButton exitButton;
};

struct Program
{
    int number;
    FrameButton button; // on the main window
    const char16_t *caption;
    FrameLayout frame;
    std::unique_ptr<platform::Form> (*create)(platform::Navigator *navigator);
};

template <typename Window>
std::unique_ptr<platform::Form> makeWindow(platform::Navigator *navigator)
{
    return std::make_unique<Window>(navigator);
}

// clang-format off
inline constexpr Program programs[] = {
    { 2, { u"Command2", {3720,  240, 2535, 495}, 0xFF0000 }, u"Счастливая 7",
      { u"Файл", u"Меню", { u"Command1", {3840, 4080, 975, 495}, 0xFFFFC0 },
                          { u"Command2", {4920, 4080, 975, 495}, 0xFFFFC0 } }, makeWindow<Form2> },
    { 3, { u"Command3", {3720,  840, 2535, 495}, 0x00FF00 }, u"Калькулятор",
      { u"Фаил", u"mnu",  { u"Command1", {5640, 4560, 975, 495}, 0xFFFFC0 },
                          { u"Command2", {6720, 4560, 975, 495}, 0xFFFFC0 } }, makeWindow<Form3> },
    { 4, { u"Command4", {3720, 1680, 2535, 495}, 0xFFC0FF }, u"Ресторан \"Атлантида\"",
      { u"Файл", u"mnu7", { u"Command3", {7440, 4920, 855, 375}, platform::NoColour },
                          { u"Command2", {8400, 4920, 855, 375}, 0xFFFFFF } }, makeWindow<Form4> },
    { 5, { u"Command5", {3720, 2400, 2535, 495}, 0x8080FF }, u"Ваш календарь",
      { u"Файл", u"mnu7", { u"Command1", {8160, 3360, 975, 495}, 0xC0C0FF },
                          { u"Command2", {9240, 3360, 975, 495}, 0xC0C0FF } }, makeWindow<Form5> },
    { 6, { u"Command6", {3720, 3120, 2535, 495}, 0xFFFF00 }, u"Тест",
      { u"Файл", u"mnu7", { u"Command2", {8400, 7680, 855, 495}, 0xFFFF80 },
                          { u"Command3", {9360, 7680, 855, 495}, 0xFFFF80 } }, makeWindow<Form6> },
};
// clang-format on

// The main window is 1; the rows number the others from 2 on, in their order.
inline constexpr int windowCount = 1 + int(std::size(programs));
static_assert([] {
    for (int i = 0; i < int(std::size(programs)); ++i) {
        if (programs[i].number != i + 2)
            return false;
    }
    return true;
}());
