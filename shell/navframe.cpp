// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// navframe: the two menus and the "Меню" and "Выход" buttons of the mini-program windows.
#include "shell/navframe.h"

#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "shell/programs.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

void navframe::attach(Form *form, const Program &program)
{
    QWidget *client = form->client();
    Navigator *navigator = form->navigator();
    auto goTo
        = [navigator](int target) { return [navigator, target] { navigator->goTo(target); }; };
    auto end = [navigator] { navigator->endProgram(); };
    const FrameLayout &row = program.frame;

    QMenu *first = menu(form, row.firstMenu, QString::fromUtf16(row.firstMenu));
    QObject::connect(menuItem(first, u"mnu1", u"Вернуться в \"Вертилада\""_s), &QAction::triggered,
        form, goTo(1));
    QObject::connect(menuItem(first, u"mnu2", u"Выход"_s), &QAction::triggered, form, end);

    // mnu3 on: the other mini-programs, the window itself left out.
    QMenu *others = menu(form, row.programMenu, u"Меню программ"_s);
    int item = 3;
    for (const Program &target : programs) {
        if (target.number == program.number)
            continue;
        const QString name = u"mnu"_s + QString::number(item++);
        QObject::connect(menuItem(others, name, QString::fromUtf16(target.caption)),
            &QAction::triggered, form, goTo(target.number));
    }

    const FrameButton &m = row.menuButton;
    const FrameButton &x = row.exitButton;
    QObject::connect(button(client, m.name, u"Меню"_s, m.rect, m.colour, Bold),
        &QPushButton::clicked, form, goTo(1));
    QObject::connect(button(client, x.name, u"Выход"_s, x.rect, x.colour, Bold),
        &QPushButton::clicked, form, end);
}
