// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form4: the order form of the restaurant "Атлантида".
#include "apps/restaurant/form4.h"

#include "platform/conversions/numbers.h"
#include "platform/window/announce.h"
#include "platform/window/controls.h"
#include "platform/window/messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

Form4::Form4(Navigator *navigator)
    : Form(navigator, u"Ресторан \"Атлантида\""_s, { 9375, 5400 }, 0xFFC0FF, WithMenuBar)
{
    QWidget *area = client();
    // clang-format off
    Label1   = label   (area, u"Label1",   u"Выберите кофе и пирожное!!!"_s, {3600,  240, 2415, 495}, 0xFFFFC0, Centred);
    Label15  = label   (area, u"Label15",  u"Кол-во и цена"_s,               {2280,  840, 1455, 375}, 0xFFFF80, Centred);
    Label16  = label   (area, u"Label16",  u"Кол-во и цена"_s,               {5760,  840, 1455, 375}, 0xFFFF80, Centred);
    Check1   = checkBox(area, u"Check1",   u"Экспрессо"_s,                   { 360, 1320, 1455, 255}, 0xC0FFC0);
    Text1    = textBox (area, u"Text1",                                      {2280, 1320,  615, 285});
    Label2   = label   (area, u"Label2",   u"27"_s,                          {3120, 1320,  615, 255}, 0xC0FFFF);
    Check2   = checkBox(area, u"Check2",   u"Капучино"_s,                    { 360, 1800, 1455, 255}, 0xC0FFC0);
    Text2    = textBox (area, u"Text2",                                      {2280, 1800,  615, 285});
    Label3   = label   (area, u"Label3",   u"23"_s,                          {3120, 1800,  615, 255}, 0xC0FFFF);
    Check3   = checkBox(area, u"Check3",   u"Американо"_s,                   { 360, 2280, 1455, 255}, 0xC0FFC0);
    Text3    = textBox (area, u"Text3",                                      {2280, 2280,  615, 285});
    Label4   = label   (area, u"Label4",   u"33"_s,                          {3120, 2280,  615, 255}, 0xC0FFFF);
    Check4   = checkBox(area, u"Check4",   u"Nescaffe"_s,                    { 360, 2760, 1455, 255}, 0xC0FFC0);
    Text4    = textBox (area, u"Text4",                                      {2280, 2760,  615, 285});
    Label5   = label   (area, u"Label5",   u"25"_s,                          {3120, 2760,  615, 255}, 0xC0FFFF);
    Check5   = checkBox(area, u"Check5",   u"Жоккей"_s,                      { 360, 3240, 1455, 255}, 0xC0FFC0);
    Text5    = textBox (area, u"Text5",                                      {2280, 3240,  615, 285});
    Label6   = label   (area, u"Label6",   u"28"_s,                          {3120, 3240,  615, 255}, 0xC0FFFF);
    Check6   = checkBox(area, u"Check6",   u"Черная карта"_s,                { 360, 3720, 1455, 375}, 0xC0FFC0);
    Text6    = textBox (area, u"Text6",                                      {2280, 3720,  615, 285});
    Label7   = label   (area, u"Label7",   u"30"_s,                          {3120, 3720,  615, 255}, 0xC0FFFF);
    Check7   = checkBox(area, u"Check7",   u"Картошка"_s,                    {4200, 1320, 1215, 255}, 0xC0FFC0);
    Text7    = textBox (area, u"Text7",                                      {5760, 1320,  615, 285});
    Label8   = label   (area, u"Label8",   u"15"_s,                          {6600, 1320,  735, 255}, 0xC0FFFF);
    Check8   = checkBox(area, u"Check8",   u"Буше"_s,                        {4200, 1800, 1215, 255}, 0xC0FFC0);
    Text8    = textBox (area, u"Text8",                                      {5760, 1800,  615, 285});
    Label9   = label   (area, u"Label9",   u"26"_s,                          {6600, 1800,  735, 255}, 0xC0FFFF);
    Check9   = checkBox(area, u"Check9",   u"Корзиночка"_s,                  {4200, 2280, 1215, 255}, 0xC0FFC0);
    Text9    = textBox (area, u"Text9",                                      {5760, 2280,  615, 285});
    Label10  = label   (area, u"Label10",  u"23"_s,                          {6600, 2280,  735, 255}, 0xC0FFFF);
    Check10  = checkBox(area, u"Check10",  u"Наполеон"_s,                    {4200, 2760, 1215, 255}, 0xC0FFC0);
    Text10   = textBox (area, u"Text10",                                     {5760, 2760,  615, 285});
    Label11  = label   (area, u"Label11",  u"35"_s,                          {6600, 2760,  735, 255}, 0xC0FFFF);
    Check11  = checkBox(area, u"Check11",  u"Ромашка"_s,                     {4200, 3240, 1215, 255}, 0xC0FFC0);
    Text11   = textBox (area, u"Text11",                                     {5760, 3240,  615, 285});
    Label12  = label   (area, u"Label12",  u"22"_s,                          {6600, 3240,  735, 255}, 0xC0FFFF);
    Check12  = checkBox(area, u"Check12",  u"Колечко"_s,                     {4200, 3720, 1215, 255}, 0xC0FFC0);
    Text12   = textBox (area, u"Text12",                                     {5760, 3720,  615, 285});
    Label13  = label   (area, u"Label13",  u"20"_s,                          {6600, 3720,  735, 255}, 0xC0FFFF);
    Label14  = label   (area, u"Label14",  QString(),                        {2640, 4200, 3735, 495}, 0xC0FFFF, Border | Centred);
    Command1 = button  (area, u"Command1", u"Заказ сделан!"_s,               {3960, 4920, 1575, 375}, 0xFFE0C0);
    // clang-format on

    // The items in the order the bill adds them up.
    // clang-format off
    items = { {
        { Check1,  Text1,  Label2  }, { Check2,  Text2,  Label3  }, { Check3,  Text3,  Label4  },
        { Check4,  Text4,  Label5  }, { Check5,  Text5,  Label6  }, { Check6,  Text6,  Label7  },
        { Check7,  Text7,  Label8  }, { Check8,  Text8,  Label9  }, { Check9,  Text9,  Label10 },
        { Check10, Text10, Label11 }, { Check11, Text11, Label12 }, { Check12, Text12, Label13 },
    } };
    // clang-format on

    // For screen readers: each quantity box is named for what it holds and described by its item,
    // each price by its unit; the bill is read as its text.
    for (const Item &item : items) {
        item.quantity->setAccessibleName(u"Количество"_s);
        item.quantity->setAccessibleDescription(item.check->text());
        item.price->setAccessibleDescription(u"Цена, руб."_s);
    }
    Label14->setAccessibleDescription(u"Сумма заказа"_s);

    // Command3 (Меню), Command2 (Выход), mnu1–mnu6: see shell/navframe.cpp
    connect(Command1, &QPushButton::clicked, this, &Form4::onCommand1Click);
}

void Form4::onLoad()
{
    orderTotal = 0;
}

void Form4::onCommand1Click()
{
    for (const Item &item : items) {
        // The price is read from its label at every order.
        const double price = leadingNumber(item.price->text());
        const double quantity = leadingNumber(item.quantity->text());
        if (!item.check->isChecked())
            continue;
        // The running total is rounded after every item, not once at the end.
        const std::optional<qint16> total = to_int16(orderTotal + quantity * price);
        if (!total) {
            orderTotal = 0;
            showMessage(this, u"Сумма заказа вне допустимого диапазона: от -32768 до 32767 руб."_s,
                u"Ресторан \"Атлантида\""_s, MsgIcon::Error);
            return;
        }
        orderTotal = *total;
    }
    Label14->setText(u"Вы сделали заказ на "_s + wholeNumberText(orderTotal)
        + u" руб! Спасибо за покупку, приходите ещё!!!"_s);
    announce(this, Label14->text());
    orderTotal = 0;
}
