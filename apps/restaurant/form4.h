// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form4: the order form of the restaurant "Атлантида".
#pragma once

#include "platform/window/form.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form4 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form4(platform::Navigator *navigator);

private:
    void onLoad() override;
    void onCommand1Click();

    QLabel *Label1;
    QLabel *Label15;
    QLabel *Label16;
    QCheckBox *Check1;
    QLineEdit *Text1;
    QLabel *Label2;
    QCheckBox *Check2;
    QLineEdit *Text2;
    QLabel *Label3;
    QCheckBox *Check3;
    QLineEdit *Text3;
    QLabel *Label4;
    QCheckBox *Check4;
    QLineEdit *Text4;
    QLabel *Label5;
    QCheckBox *Check5;
    QLineEdit *Text5;
    QLabel *Label6;
    QCheckBox *Check6;
    QLineEdit *Text6;
    QLabel *Label7;
    QCheckBox *Check7;
    QLineEdit *Text7;
    QLabel *Label8;
    QCheckBox *Check8;
    QLineEdit *Text8;
    QLabel *Label9;
    QCheckBox *Check9;
    QLineEdit *Text9;
    QLabel *Label10;
    QCheckBox *Check10;
    QLineEdit *Text10;
    QLabel *Label11;
    QCheckBox *Check11;
    QLineEdit *Text11;
    QLabel *Label12;
    QCheckBox *Check12;
    QLineEdit *Text12;
    QLabel *Label13;
    QLabel *Label14;
    QPushButton *Command1;

    // One item of the menu: its check box, its quantity box and the label with its price.
    struct Item
    {
        QCheckBox *check;
        QLineEdit *quantity;
        QLabel *price;
    };
    std::array<Item, 12> items;

    // Whole roubles, 0 between orders.
    qint16 orderTotal = 0;
};
