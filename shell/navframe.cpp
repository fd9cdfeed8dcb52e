// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// NavFrame: the two menus and the "Меню" and "Выход" buttons of the mini-program windows.
#include "shell/navframe.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

struct FrameButton
{
    const char16_t *name;
    TwipRect rect;
    Colour colour;
};

struct FrameRow
{
    int form;
    const char16_t *firstMenu; // its name is its caption
    const char16_t *programMenu;
    FrameButton menuButton;
    FrameButton exitButton;
};

// clang-format off
constexpr FrameRow frames[] = {
    { 2, u"Файл", u"Меню", { u"Command1", {3840, 4080, 975, 495}, 0xFFFFC0 },
                           { u"Command2", {4920, 4080, 975, 495}, 0xFFFFC0 } },
    { 3, u"Фаил", u"mnu",  { u"Command1", {5640, 4560, 975, 495}, 0xFFFFC0 },
                           { u"Command2", {6720, 4560, 975, 495}, 0xFFFFC0 } },
    { 4, u"Файл", u"mnu7", { u"Command3", {7440, 4920, 855, 375}, NoColour },
                           { u"Command2", {8400, 4920, 855, 375}, 0xFFFFFF } },
    { 5, u"Файл", u"mnu7", { u"Command1", {8160, 3360, 975, 495}, 0xC0C0FF },
                           { u"Command2", {9240, 3360, 975, 495}, 0xC0C0FF } },
    { 6, u"Файл", u"mnu7", { u"Command2", {8400, 7680, 855, 495}, 0xFFFF80 },
                           { u"Command3", {9360, 7680, 855, 495}, 0xFFFF80 } },
};
// clang-format on

// The mini-programs in the main window's order, captioned as its buttons.
const QString programCaptions[] = {
    u"Счастливая 7"_s,
    u"Калькулятор"_s,
    u"Ресторан \"Атлантида\""_s,
    u"Ваш календарь"_s,
    u"Тест"_s,
};

} // namespace

void NavFrame::attach(Form *form, int formNumber, Navigator *navigator)
{
    const FrameRow *row = nullptr;
    for (const FrameRow &r : frames) {
        if (r.form == formNumber)
            row = &r;
    }
    if (!row)
        return;
    QWidget *client = form->client();
    auto goTo
        = [navigator](int target) { return [navigator, target] { navigator->goTo(target); }; };
    auto end = [navigator] { navigator->endProgram(); };

    QMenu *first = menu(form, row->firstMenu, QString::fromUtf16(row->firstMenu));
    QObject::connect(menuItem(first, u"mnu1", u"Вернуться в \"Вертилада\""_s), &QAction::triggered,
        form, goTo(1));
    QObject::connect(menuItem(first, u"mnu2", u"Выход"_s), &QAction::triggered, form, end);

    // mnu3 to mnu6: the four other mini-programs, the window itself left out.
    QMenu *programs = menu(form, row->programMenu, u"Меню программ"_s);
    int item = 3;
    for (int target = 2; target <= 6; ++target) {
        if (target == formNumber)
            continue;
        const QString name = u"mnu"_s + QString::number(item++);
        QObject::connect(menuItem(programs, name, programCaptions[target - 2]), &QAction::triggered,
            form, goTo(target));
    }

    const FrameButton &m = row->menuButton;
    const FrameButton &x = row->exitButton;
    QObject::connect(button(client, m.name, u"Меню"_s, m.rect, m.colour, Bold),
        &QPushButton::clicked, form, goTo(1));
    QObject::connect(button(client, x.name, u"Выход"_s, x.rect, x.colour, Bold),
        &QPushButton::clicked, form, end);
}
