// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The menus from the keyboard and the mouse in every mini-program window: Esc, or F10 again,
// closes the menu and the keyboard goes back to the control that had it.
#include "shell/windowset.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <utility>

using namespace platform;

namespace {

// Shows window n of the set and makes it the active one, as the user sees it.
Form *showActive(WindowSet &windows, int n)
{
    windows.goTo(n);
    Form *f = windows.form(n);
    QApplication::setActiveWindow(f);
    if (!QTest::qWaitForWindowActive(f))
        qWarning("window %d did not become active", n);
    return f;
}

// A key as the window system sends it: to the drop-down that is open, or to the focused control.
void key(Qt::Key code, const QString &text = {})
{
    QWidget *to = QApplication::activePopupWidget();
    if (!to)
        to = QApplication::focusWidget();
    QVERIFY(to);
    QTest::sendKeyEvent(QTest::Click, to, code, text, Qt::NoModifier);
}

// How a drop-down is opened, gone through and closed: F10, a click on the first menu's title,
// Right to the next menu, Esc.
enum class Step { F10, Click, Right, Esc };
using Steps = QList<Step>;

} // namespace

Q_DECLARE_METATYPE(Steps)

class tst_Menus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void closeBackToTheControl_data();
    void closeBackToTheControl();
};

void tst_Menus::closeBackToTheControl_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<Steps>("steps");
    using enum Step;
    const QList<std::pair<const char *, Steps>> ways {
        { "F10, Esc", { F10, Esc } },
        { "click, Esc", { Click, Esc } },
        { "F10, Right, Esc", { F10, Right, Esc } },
        { "F10, Esc, F10, Esc", { F10, Esc, F10, Esc } },
        { "F10, F10", { F10, F10 } },
        { "F10, Right, F10", { F10, Right, F10 } },
        { "click, F10", { Click, F10 } },
    };
    for (int n = 2; n <= WindowSet::formCount; ++n) {
        for (const auto &[name, steps] : ways)
            QTest::addRow("Form%d %s", n, name) << n << steps;
    }
}

// The keyboard goes back to the first text box where the window has one (the next digit types
// there), else to the control that had it; the menu bar keeps no marked title and no focus, and
// the next F10 opens the first menu as the first one did.
void tst_Menus::closeBackToTheControl()
{
    QFETCH(int, form);
    QFETCH(Steps, steps);
    MessageRecorder messages;
    WindowSet windows;
    Form *f = showActive(windows, form);
    QMenuBar *bar = f->menuBar();
    const QList<QAction *> menus = bar->actions();
    auto *box = f->client()->findChild<QLineEdit *>(u"Text1"_s);
    QWidget *control = box ? box : f->focusWidget();
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    if (box)
        key(Qt::Key_1, u"1"_s);

    int open = -1; // the menu whose drop-down is open
    for (Step step : steps) {
        switch (step) {
        case Step::F10:
            key(Qt::Key_F10);
            open = open < 0 ? 0 : -1;
            break;
        case Step::Click:
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menus[0]).center());
            open = 0;
            break;
        case Step::Right:
            key(Qt::Key_Right);
            ++open;
            break;
        case Step::Esc:
            key(Qt::Key_Escape);
            open = -1;
            break;
        }
        if (open >= 0)
            QTRY_COMPARE(QApplication::activePopupWidget(), menus[open]->menu());
        else
            QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(!bar->hasFocus());
    QVERIFY(!bar->activeAction());
    if (box) {
        key(Qt::Key_2, u"2"_s);
        QCOMPARE(box->text(), u"12"_s);
    }
    key(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), menus[0]->menu());
    QVERIFY(menus[0]->menu()->activeAction());
    key(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), control);
}

QTEST_MAIN(tst_Menus)
#include "tst_menus.moc"
