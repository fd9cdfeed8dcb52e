// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form5: the birthday calendar "Ваш календарь".
#include "apps/calendar/form5.h"

#include "platform/conversions/dates.h"
#include "platform/conversions/numbers.h"
#include "platform/seams/clock.h"
#include "platform/window/announce.h"
#include "platform/window/controls.h"
#include "platform/window/messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

Form5::Form5(Navigator *navigator)
    : Form(navigator, u"Ваш календарь"_s, { 10305, 3960 }, 0x8080FF, WithMenuBar)
{
    QWidget *area = client();
    // clang-format off
    Label1   = label  (area,   u"Label1",   u"Введите дату рождения в формате Д.М.Г"_s, { 240,  120, 2535,  735}, 0x8080FF, Bold | Centred);
    Text1    = textBox(area,   u"Text1",                                                { 120, 1320, 2655,  615}, 0xC0C0FF, Bold | Centred);
    Frame1   = frame  (area,   u"Frame1",   u"Сегодня"_s,                               {3120,  840, 3015, 1695}, 0x8080FF, Bold);
    Label2   = label  (Frame1, u"Label2",   QString(),                                  { 240,  360,  495,  375}, 0xC0C0FF, Bold | Border | Centred);
    Label3   = label  (Frame1, u"Label3",   QString(),                                  { 840,  360, 1335,  375}, 0xC0C0FF, Bold | Border | Centred);
    Label4   = label  (Frame1, u"Label4",   QString(),                                  {2280,  360,  615,  375}, 0xC0C0FF, Bold | Border | Centred);
    Label5   = label  (Frame1, u"Label5",   QString(),                                  { 240, 1080, 2655,  375}, 0xC0C0FF, Bold | Border | Centred);
    Label6   = label  (area,   u"Label6",   u"Количество прожитых"_s,                   {6600,  120, 2535,  255}, 0x8080FF, Bold);
    Label7   = label  (area,   u"Label7",   QString(),                                  {6600,  600, 2655,  375}, 0x8080FF, Bold | Border | Centred);
    Text2    = textBox(area,   u"Text2",                                                {6600, 1320, 2655,  615}, 0xC0C0FF, Bold | Centred);
    Command3 = button (area,   u"Command3", u"М"_s,                                     {6600, 2400,  495,  495}, 0xC0C0FF, Bold);
    Command4 = button (area,   u"Command4", u"Д"_s,                                     {7680, 2400,  495,  495}, 0xC0C0FF, Bold);
    Command5 = button (area,   u"Command5", u"С"_s,                                     {8760, 2400,  495,  495}, 0xC0C0FF, Bold);
    // clang-format on

    // For screen readers: what each box holds, and what each label of the panel shows.
    Text1->setAccessibleName(u"Дата рождения"_s);
    Text2->setAccessibleName(u"Количество прожитых"_s);
    Label2->setAccessibleDescription(u"День"_s);
    Label3->setAccessibleDescription(u"Месяц"_s);
    Label4->setAccessibleDescription(u"Год"_s);
    Label5->setAccessibleDescription(u"День недели"_s);
    Command3->setAccessibleDescription(u"месяцев"_s);
    Command4->setAccessibleDescription(u"дней"_s);
    Command5->setAccessibleDescription(u"секунд"_s);

    // Command1 (Меню), Command2 (Выход), mnu1–mnu6: see shell/navframe.cpp
    connect(Command3, &QPushButton::clicked, this, &Form5::onCommand3Click);
    connect(Command4, &QPushButton::clicked, this, &Form5::onCommand4Click);
    connect(Command5, &QPushButton::clicked, this, &Form5::onCommand5Click);
}

// The panel shows the day the window was created, for the rest of the run.
void Form5::onLoad()
{
    const QDate d = today();
    Label2->setText(wholeNumberText(d.day()));
    Label3->setText(monthName(d.month()));
    Label4->setText(wholeNumberText(d.year()));
    Label5->setText(weekdayName(d.dayOfWeek()));
}

void Form5::onCommand3Click()
{
    showCount(u"месяцев"_s, monthsBetween);
}

void Form5::onCommand4Click()
{
    showCount(u"дней"_s, daysBetween);
}

void Form5::onCommand5Click()
{
    showCount(u"секунд"_s, secondsBetween);
}

void Form5::showCount(const QString &unit, qint64 (*difference)(QDate from, QDate to))
{
    const std::optional<QDate> born = readDate(Text1->text());
    if (!born) {
        showMessage(this,
            u"Дата рождения не распознана. Введите её в формате Д.М.Г, например 15.03.1990"_s,
            u"Ваш календарь"_s, MsgIcon::Error);
        return;
    }
    Label7->setText(unit);
    Text2->setText(wholeNumberText(difference(*born, today())));
    announce(this, Label6->text() + u' ' + unit + u": "_s + Text2->text());
}
