// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1: the main window "Вертилада", from which the five mini-programs start.
#include "shell/form1.h"

#include "platform/controls.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

Form1::Form1(Navigator *navigator)
    : Form(navigator, u"Вертилада"_s, { 7995, 4485 }, 0xFFFF80, NoMenuBar)
{
    QWidget *area = client();
    // clang-format off
    Command2 = button(area, u"Command2", u"Счастливая 7"_s,           {3720,  240, 2535,  495}, 0xFF0000);
    Command3 = button(area, u"Command3", u"Калькулятор"_s,            {3720,  840, 2535,  495}, 0x00FF00);
    Command4 = button(area, u"Command4", u"Ресторан \"Атлантида\""_s, {3720, 1680, 2535,  495}, 0xFFC0FF);
    Command5 = button(area, u"Command5", u"Ваш календарь"_s,          {3720, 2400, 2535,  495}, 0x8080FF);
    Command6 = button(area, u"Command6", u"Тест"_s,                   {3720, 3120, 2535,  495}, 0xFFFF00);
    Command1 = button(area, u"Command1", u"Выход"_s,                  {6720, 3720,  975,  615}, 0xFFFF80, Bold);
    Label1   = label (area, u"Label1",   u"Автор проекта"_s,          { 480, 3840, 2415,  375}, 0xFFFF80, Centred);
    Label2   = label (area, u"Label2",   u"Тивалена"_s,               { 480, 4080, 2415,  375}, 0xFFFF80, Centred);
    Image1   = image (area, u"Image1",   u":/assets/main-photo.jpg"_s, { 360,  360, 2535, 3375}, Stretch | Border);
    // clang-format on

    // For screen readers: what the photograph shows.
    Image1->setAccessibleName(u"Фотография: лесная тропа"_s);

    connect(Command2, &QPushButton::clicked, this, &Form1::onCommand2Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::onCommand3Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::onCommand4Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::onCommand5Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::onCommand6Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Click);
}

void Form1::onCommand2Click()
{
    navigator()->goTo(2);
}

void Form1::onCommand3Click()
{
    navigator()->goTo(3);
}

void Form1::onCommand4Click()
{
    navigator()->goTo(4);
}

void Form1::onCommand5Click()
{
    navigator()->goTo(5);
}

void Form1::onCommand6Click()
{
    navigator()->goTo(6);
}

void Form1::onCommand1Click()
{
    navigator()->endProgram();
}
