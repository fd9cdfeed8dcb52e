// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form2: the game "Счастливая 7".
#include "apps/lucky7/form2.h"

#include "platform/conversions/numbers.h"
#include "platform/seams/random.h"
#include "platform/window/announce.h"
#include "platform/window/controls.h"
#include "platform/window/messages.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

Form2::Form2(Navigator *navigator)
    : Form(navigator, u"Счастливая 7"_s, { 6045, 4740 }, 0xFF8080, WithMenuBar)
{
    QWidget *area = client();
    // clang-format off
    Label2   = label (area, u"Label2",   u"Правила игры: если после старта в одном из окон появилась цифра 7, то вы выигрываете и появляется картинка."_s, { 240,  120, 4935,  495}, 0xFFC0C0);
    Image1   = image (area, u"Image1",   u":/assets/prize-tulips.jpg"_s, { 240, 1080, 3060, 2310}, Border);
    Command3 = button(area, u"Command3", u"Старт"_s,                     {3840, 1440, 1575,  855}, 0xFFC0C0);
    Label3   = label (area, u"Label3",   QString(),                      { 240, 3600,  615,  495}, 0xFFC0C0, Border);
    Label4   = label (area, u"Label4",   QString(),                      {1440, 3600,  615,  495}, 0xFFC0C0, Border);
    Label5   = label (area, u"Label5",   QString(),                      {2640, 3600,  615,  495}, 0xFFC0C0, Border);
    // clang-format on

    // For screen readers, which read each cell's digit as its text.
    Label3->setAccessibleDescription(u"Первая цифра"_s);
    Label4->setAccessibleDescription(u"Вторая цифра"_s);
    Label5->setAccessibleDescription(u"Третья цифра"_s);
    Image1->setAccessibleName(u"Приз: розовые тюльпаны"_s);

    // Command1 (Меню), Command2 (Выход), mnu1–mnu6: see shell/navframe.cpp
    connect(Image1, &Image::clicked, this, &Form2::onImage1Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::onCommand3Click);
}

void Form2::onLoad()
{
    Image1->hide();
}

void Form2::onImage1Click()
{
    Image1->hide();
}

void Form2::onCommand3Click()
{
    reseedFromTime();
    for (QLabel *cell : { Label3, Label4, Label5 }) {
        // r is below 1, so the whole part of r × 10 is a digit from 0 to 9; in double the
        // product is exact.
        const int digit = int(double(next()) * 10);
        cell->setText(wholeNumberText(digit));
    }
    // The cells decide the game, as the player reads them.
    const bool won = Label3->text() == u"7" || Label4->text() == u"7" || Label5->text() == u"7";
    // The digits are spoken at every draw; a win names the prize, a loss speaks through its box.
    const QString digits = Label3->text() + u' ' + Label4->text() + u' ' + Label5->text();
    if (won) {
        Image1->show();
        announce(this, digits + u". "_s + Image1->accessibleName());
        return;
    }
    Image1->hide();
    announce(this, digits);
    showMessage(this, u"Вы проиграли"_s, u"Результат игры"_s, MsgIcon::None);
}
