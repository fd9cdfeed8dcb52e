// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form2: the game "Счастливая 7".
#pragma once

#include "platform/window/form.h"

class QLabel;
class QPushButton;
namespace platform {
class Image;
}

class Form2 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form2(platform::Navigator *navigator);

private:
    void onLoad() override;
    void onImage1Click();
    void onCommand3Click();

    QLabel *Label2;
    platform::Image *Image1;
    QPushButton *Command3;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
};
