// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form6: the timed test of six questions.
#pragma once

#include "platform/window/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace platform {
class Line;
class Timer;
} // namespace platform

class Form6 : public platform::Form
{
    Q_OBJECT
public:
    explicit Form6(platform::Navigator *navigator);

private:
    void onLoad() override;
    void onCommand1Click();
    void onTimer1Timer();

    // Stops the clock and the verdict; the answers stay selectable.
    void finish();

    QLabel *Label1;
    QGroupBox *Frame1;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QLabel *Label2;
    QGroupBox *Frame2;
    QRadioButton *Option4;
    QRadioButton *Option5;
    QRadioButton *Option6;
    QLabel *Label3;
    QGroupBox *Frame3;
    QRadioButton *Option7;
    QRadioButton *Option8;
    QRadioButton *Option9;
    QLabel *Label4;
    QGroupBox *Frame4;
    QRadioButton *Option10;
    QRadioButton *Option11;
    QRadioButton *Option12;
    QLabel *Label5;
    QGroupBox *Frame5;
    QRadioButton *Option13;
    QRadioButton *Option14;
    QRadioButton *Option15;
    QLabel *Label6;
    QGroupBox *Frame6;
    QRadioButton *Option16;
    QRadioButton *Option17;
    QRadioButton *Option18;
    platform::Line *Line1;
    QPushButton *Command1;
    platform::Timer *Timer1;

    bool finished = false; // after the verdict or the time-out, for the rest of the run
};
