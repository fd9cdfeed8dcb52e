// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form6: the timed test of six questions.
#include "apps/quiz/form6.h"

#include "platform/seams/timer.h"
#include "platform/window/controls.h"
#include "platform/window/messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

Form6::Form6(Navigator *navigator)
    : Form(navigator, u"Тест"_s, { 10320, 8265 }, 0xFFFF00, WithMenuBar)
{
    QWidget *area = client();
    // Timer1 counts its minute from the window's first show, and keeps on while it is hidden.
    // clang-format off
    Label1   = label       (area,   u"Label1",   u"В каком слове произнисится мягкий глухой шипящий согласный?"_s,              { 960,    0, 3855,  615}, 0xFFFF80, Border);
    Frame1   = frame       (area,   u"Frame1",   QString(),                                                                  {1920,  720, 2055, 1575}, 0xFFFF80);
    Option1  = optionButton(Frame1, u"Option1",  u"что-нибудь"_s,                                                            { 240,  240, 1575,  255});
    Option2  = optionButton(Frame1, u"Option2",  u"жалость"_s,                                                               { 240,  720, 1575,  255});
    Option3  = optionButton(Frame1, u"Option3",  u"шёпот"_s,                                                                 { 240, 1200, 1575,  255});
    Label2   = label       (area,   u"Label2",   u"В каком слове неверно выделена буква, обозначающая ударный гласный звук?"_s, { 960, 2640, 3855,  615}, 0xFFFF80, Border);
    Frame2   = frame       (area,   u"Frame2",   QString(),                                                                  {1920, 3360, 2055, 1575}, 0xFFFF80);
    Option4  = optionButton(Frame2, u"Option4",  u"одолжИшь"_s,                                                              { 240,  240, 1575,  255});
    Option5  = optionButton(Frame2, u"Option5",  u"фенОмен"_s,                                                               { 240,  720, 1575,  255});
    Option6  = optionButton(Frame2, u"Option6",  u"Эксперт"_s,                                                               { 240, 1200, 1575,  255});
    Label3   = label       (area,   u"Label3",   u"В каком слове нет суффикса -АН- ?"_s,                                     { 960, 5280, 3855,  615}, 0xFFFF80, Border);
    Frame3   = frame       (area,   u"Frame3",   QString(),                                                                  {2040, 6000, 2055, 1575}, 0xFFFF80);
    Option7  = optionButton(Frame3, u"Option7",  u"песчаный"_s,                                                              { 240,  240, 1575,  255});
    Option8  = optionButton(Frame3, u"Option8",  u"кожаный"_s,                                                               { 240,  720, 1575,  255});
    Option9  = optionButton(Frame3, u"Option9",  u"вязаный"_s,                                                               { 240, 1200, 1575,  255});
    Label4   = label       (area,   u"Label4",   u"Кто относится к однопроходным?"_s,                                        {5280,    0, 3855,  615}, 0xFFFF80, Border);
    Frame4   = frame       (area,   u"Frame4",   QString(),                                                                  {6360,  720, 2055, 1575}, 0xFFFF80);
    Option10 = optionButton(Frame4, u"Option10", u"утконос, ехидна"_s,                                                       { 240,  240, 1575,  255});
    Option11 = optionButton(Frame4, u"Option11", u"лиса, енот"_s,                                                            { 240,  720, 1575,  255});
    Option12 = optionButton(Frame4, u"Option12", u"кенгуру, коала"_s,                                                        { 240, 1200, 1575,  255});
    Label5   = label       (area,   u"Label5",   u"Шейный отдел позвоночника млекопитающих состоит из:"_s,                   {5280, 2640, 3855,  615}, 0xFFFF80, Border);
    Frame5   = frame       (area,   u"Frame5",   QString(),                                                                  {6360, 3480, 2055, 1575}, 0xFFFF80);
    Option13 = optionButton(Frame5, u"Option13", u"5 позвонков"_s,                                                           { 240,  240, 1575,  255});
    Option14 = optionButton(Frame5, u"Option14", u"6 позвонков"_s,                                                           { 240,  720, 1575,  255});
    Option15 = optionButton(Frame5, u"Option15", u"7 позвонков"_s,                                                           { 240, 1200, 1575,  255});
    Label6   = label       (area,   u"Label6",   u"Сердце млекопитающих состоит из:"_s,                                      {5280, 5280, 3855,  615}, 0xFFFF80, Border);
    Frame6   = frame       (area,   u"Frame6",   QString(),                                                                  {6360, 6000, 2055, 1575}, 0xFFFF80);
    Option16 = optionButton(Frame6, u"Option16", u"2 камер"_s,                                                               { 240,  240, 1575,  315});
    Option17 = optionButton(Frame6, u"Option17", u"3 камер"_s,                                                               { 240,  720, 1575,  255});
    Option18 = optionButton(Frame6, u"Option18", u"4 камер"_s,                                                               { 240, 1200, 1575,  255});
    Line1    = line        (area,   u"Line1",    {5040, 0}, {5040, 7560});
    Command1 = button      (area,   u"Command1", u"Готово"_s,                                                                {4320, 7680, 1575,  495}, 0xFFFF80, Bold);
    Timer1   = timer       (this,   u"Timer1",   60000);
    // clang-format on

    // A screen reader entering a frame's options names the frame by its question.
    const std::pair<QGroupBox *, QLabel *> questions[] = { { Frame1, Label1 }, { Frame2, Label2 },
        { Frame3, Label3 }, { Frame4, Label4 }, { Frame5, Label5 }, { Frame6, Label6 } };
    for (const auto &[frame, question] : questions)
        frame->setAccessibleName(question->text());

    connect(Command1, &QPushButton::clicked, this, &Form6::onCommand1Click);
    connect(Timer1, &Timer::timer, this, &Form6::onTimer1Timer);
    // Command2 (Меню), Command3 (Выход), mnu1–mnu6: see shell/navframe.cpp
}

void Form6::onLoad()
{
    for (QRadioButton *option :
        { Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9, Option10,
            Option11, Option12, Option13, Option14, Option15, Option16, Option17, Option18 }) {
        // A selected option of a frame cannot be cleared while it excludes the others.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void Form6::onCommand1Click()
{
    const bool passed = Option3->isChecked() && Option5->isChecked() && Option7->isChecked()
        && Option10->isChecked() && Option15->isChecked() && Option17->isChecked();
    // Finished before the box opens: a minute passing while it is open changes nothing.
    finish();
    showMessage(this,
        passed ? u"Поздравляю! Вам присвоено звание профессора!"_s
               : u"К сожалению вы не правы, попробуйте ещё раз!"_s,
        u"Тест"_s, MsgIcon::None);
}

void Form6::onTimer1Timer()
{
    if (finished)
        return;
    finish();
    // The test window may be hidden by now: the box opens over the window that is shown.
    showMessage(
        this, u"Контрольвремени 60 секунд превышен"_s, u"Контроль времени"_s, MsgIcon::Error);
}

void Form6::finish()
{
    finished = true;
    Timer1->setInterval(0);
    Command1->setEnabled(false);
}
