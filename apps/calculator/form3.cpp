// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form3: the calculator of four rows.
#include "apps/calculator/form3.h"

#include "platform/conversions/numbers.h"
#include "platform/window/announce.h"
#include "platform/window/controls.h"
#include "platform/window/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace platform;

Form3::Form3(Navigator *navigator)
    : Form(navigator, u"Калькулятор"_s, { 7785, 5145 }, 0x80FF80, WithMenuBar)
{
    QWidget *c = client();
    // clang-format off
    Text1     = textBox(c, u"Text1",                     { 360,  360,  855, 615}, 0xC0FFC0);
    Text2     = textBox(c, u"Text2",                     {1920,  360,  855, 615}, 0xC0FFC0);
    Line1     = line(c,    u"Line1",                     {1320,  600}, {1800,  600});
    Line2     = line(c,    u"Line2",                     {1560,  360}, {1560,  840});
    Line3[0]  = line(c,    u"Line3(0)",                  {3000,  480}, {3360,  480});
    Line3[1]  = line(c,    u"Line3(1)",                  {3000,  720}, {3360,  720});
    LbResult  = label(c,   u"LbResult",  QString(),      {3600,  360,  975, 615}, 0xC0FFC0, Border);
    Command3  = button(c,  u"Command3",  u"Сложить"_s,   {4920,  360, 1575, 615}, 0xC0FFC0);

    Text4     = textBox(c, u"Text4",                     { 360, 1440,  855, 615}, 0xC0FFC0);
    Text5     = textBox(c, u"Text5",                     {1920, 1440,  855, 615}, 0xC0FFC0);
    Line4     = line(c,    u"Line4",                     {1320, 1680}, {1800, 1680});
    Line3[2]  = line(c,    u"Line3(2)",                  {3000, 1560}, {3360, 1560});
    Line3[3]  = line(c,    u"Line3(3)",                  {3000, 1800}, {3360, 1800});
    LbResult2 = label(c,   u"LbResult2", QString(),      {3600, 1440,  975, 615}, 0xC0FFC0, Border);
    Command4  = button(c,  u"Command4",  u"Вычесть"_s,   {4920, 1440, 1575, 615}, 0xC0FFC0);

    Text7     = textBox(c, u"Text7",                     { 360, 2520,  855, 615}, 0xC0FFC0);
    Text8     = textBox(c, u"Text8",                     {1920, 2520,  855, 615}, 0xC0FFC0);
    Line5     = line(c,    u"Line5",                     {1440, 2640}, {1680, 2880});
    Line6     = line(c,    u"Line6",                     {1680, 2640}, {1440, 2880});
    Line3[4]  = line(c,    u"Line3(4)",                  {3000, 2640}, {3360, 2640});
    Line3[5]  = line(c,    u"Line3(5)",                  {3000, 2880}, {3360, 2880});
    LbResult3 = label(c,   u"LbResult3", QString(),      {3600, 2520,  975, 615}, 0xC0FFC0, Border);
    Command5  = button(c,  u"Command5",  u"Умножить"_s,  {4920, 2520, 1575, 615}, 0xC0FFC0);

    Text10    = textBox(c, u"Text10",                    { 360, 3600,  855, 615}, 0xC0FFC0);
    Text11    = textBox(c, u"Text11",                    {1920, 3600,  855, 615}, 0xC0FFC0);
    Line7     = line(c,    u"Line7",                     {1680, 3720}, {1440, 3960});
    Line3[6]  = line(c,    u"Line3(6)",                  {3000, 3720}, {3360, 3720});
    Line3[7]  = line(c,    u"Line3(7)",                  {3000, 3960}, {3360, 3960});
    LbResult4 = label(c,   u"LbResult4", QString(),      {3600, 3600,  975, 615}, 0xC0FFC0, Border);
    Command6  = button(c,  u"Command6",  u"Разделить"_s, {4920, 3600, 1575, 615}, 0xC0FFC0);
    // clang-format on

    // For screen readers: what each box holds in its row, and which result a label shows as its
    // text.
    Text1->setAccessibleName(u"Сложение: первое число"_s);
    Text2->setAccessibleName(u"Сложение: второе число"_s);
    Text4->setAccessibleName(u"Вычитание: первое число"_s);
    Text5->setAccessibleName(u"Вычитание: второе число"_s);
    Text7->setAccessibleName(u"Умножение: первое число"_s);
    Text8->setAccessibleName(u"Умножение: второе число"_s);
    Text10->setAccessibleName(u"Деление: первое число"_s);
    Text11->setAccessibleName(u"Деление: второе число"_s);
    LbResult->setAccessibleDescription(u"Результат сложения"_s);
    LbResult2->setAccessibleDescription(u"Результат вычитания"_s);
    LbResult3->setAccessibleDescription(u"Результат умножения"_s);
    LbResult4->setAccessibleDescription(u"Результат деления"_s);

    connect(Command3, &QPushButton::clicked, this, &Form3::onCommand3Click);
    connect(Command4, &QPushButton::clicked, this, &Form3::onCommand4Click);
    connect(Command5, &QPushButton::clicked, this, &Form3::onCommand5Click);
    connect(Command6, &QPushButton::clicked, this, &Form3::onCommand6Click);
    // Command1 (Меню), Command2 (Выход), mnu1–mnu6: see shell/navframe.cpp
}

void Form3::onCommand3Click()
{
    compute(Operation::Add, Text1, Text2, LbResult);
}

void Form3::onCommand4Click()
{
    compute(Operation::Subtract, Text4, Text5, LbResult2);
}

void Form3::onCommand5Click()
{
    compute(Operation::Multiply, Text7, Text8, LbResult3);
}

void Form3::onCommand6Click()
{
    compute(Operation::Divide, Text10, Text11, LbResult4);
}

void Form3::compute(
    Operation operation, const QLineEdit *first, const QLineEdit *second, QLabel *result)
{
    const double a = leadingNumber(first->text());
    const double b = leadingNumber(second->text());
    // A failed row keeps the result it showed, so the user still sees the last good one.
    if (operation == Operation::Divide && b == 0) {
        showMessage(this, u"Деление на ноль невозможно"_s, u"Калькулятор"_s, MsgIcon::Error);
        return;
    }
    double value = 0;
    switch (operation) {
    case Operation::Add:
        value = a + b;
        break;
    case Operation::Subtract:
        value = a - b;
        break;
    case Operation::Multiply:
        value = a * b;
        break;
    case Operation::Divide:
        value = a / b;
        break;
    }
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(value)) {
        showMessage(
            this, u"Результат вне допустимого диапазона"_s, u"Калькулятор"_s, MsgIcon::Error);
        return;
    }
    result->setText(generalNumberText(value));
    announce(this, result->accessibleDescription() + u": "_s + result->text());
}
