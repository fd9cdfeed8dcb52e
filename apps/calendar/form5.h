// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form5: the birthday calendar "Ваш календарь".
#pragma once

#include "platform/window/form.h"

#include <QDate>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form5 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form5(platform::Navigator *navigator);

private:
    void onLoad() override;
    void onCommand3Click();
    void onCommand4Click();
    void onCommand5Click();

    // Reads the birth date and shows the count from it to today in the given unit.
    void showCount(const QString &unit, qint64 (*difference)(QDate from, QDate to));

    QLabel *Label1;
    QLineEdit *Text1;
    QGroupBox *Frame1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLineEdit *Text2;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *Command5;
};
