// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1: the main window "Вертилада", from which the five mini-programs start.
#include "shell/form1.h"

#include "platform/window/controls.h"
#include "shell/programs.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

Form1::Form1(Navigator *navigator)
    : Form(navigator, u"Вертилада"_s, { 7995, 4485 }, 0xFFFF80, NoMenuBar)
{
    QWidget *area = client();
    // Command2 to Command6: a button for each mini-program, from its row.
    for (const Program &program : programs) {
        const FrameButton &b = program.button;
        QPushButton *start
            = button(area, b.name, QString::fromUtf16(program.caption), b.rect, b.colour);
        connect(start, &QPushButton::clicked, this,
            [navigator, n = program.number] { navigator->goTo(n); });
    }
    // clang-format off
    Command1 = button(area, u"Command1", u"Выход"_s,                  {6720, 3720,  975,  615}, 0xFFFF80, Bold);
    Label1   = label (area, u"Label1",   u"Автор проекта"_s,          { 480, 3840, 2415,  375}, 0xFFFF80, Centred);
    Label2   = label (area, u"Label2",   u"Тивалена"_s,               { 480, 4080, 2415,  375}, 0xFFFF80, Centred);
    Image1   = image (area, u"Image1",   u":/assets/main-photo.jpg"_s, { 360,  360, 2535, 3375}, Stretch | Border);
    // clang-format on

    // For screen readers: what the photograph shows.
    Image1->setAccessibleName(u"Фотография: лесная тропа"_s);

    connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Click);
}

void Form1::onCommand1Click()
{
    navigator()->endProgram();
}
