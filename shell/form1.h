// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1: the main window "Вертилада", from which the five mini-programs start.
#pragma once

#include "platform/window/form.h"

class QLabel;
class QPushButton;
namespace platform {
class Image;
}

class Form1 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form1(platform::Navigator *navigator);

private:
    void onCommand1Click();

    QPushButton *Command1;
    QLabel *Label1;
    QLabel *Label2;
    platform::Image *Image1;
};
