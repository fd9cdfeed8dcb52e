// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form3: the calculator of four rows.
#pragma once

#include "platform/window/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Line;
}

class Form3 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form3(platform::Navigator *navigator);

private:
    void onCommand3Click();
    void onCommand4Click();
    void onCommand5Click();
    void onCommand6Click();

    enum class Operation { Add, Subtract, Multiply, Divide };
    // Computes one row from its two texts into its result label.
    void compute(
        Operation operation, const QLineEdit *first, const QLineEdit *second, QLabel *result);

    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text4;
    QLineEdit *Text5;
    QLineEdit *Text7;
    QLineEdit *Text8;
    QLineEdit *Text10;
    QLineEdit *Text11;
    platform::Line *Line1;
    platform::Line *Line2;
    platform::Line *Line4;
    platform::Line *Line5;
    platform::Line *Line6;
    platform::Line *Line7;
    std::array<platform::Line *, 8> Line3; // the equals signs, two lines a row
    QLabel *LbResult;
    QLabel *LbResult2;
    QLabel *LbResult3;
    QLabel *LbResult4;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *Command5;
    QPushButton *Command6;
};
