// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A window comes back as the user left it: its focus where it was, however the user left it and
// came back, and normal even when it was minimised as it was left.
#include "shell/windowset.h"
#include "testutil.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace platform;

class tst_WindowReturn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void focusComesBack_data();
    void focusComesBack();
    void minimisedWindowComesBackNormal();
};

void tst_WindowReturn::focusComesBack_data()
{
    QTest::addColumn<QString>("focused"); // the calculator's control that has the focus
    QTest::addColumn<QString>("leave"); // a menu item, or a button clicked with the mouse
    QTest::addColumn<QString>("back"); // the main window's button, or another window's menu item
    QTest::addColumn<QString>("expected"); // the control focused on the return

    // The calculator's menu: mnu4 is the restaurant; the restaurant's mnu4 the calculator.
    QTest::newRow("Text1, menu item, menu item")
        << u"Text1"_s << u"mnu4"_s << u"menu"_s << u"Text1"_s;
    QTest::newRow("Text1, menu item, main window")
        << u"Text1"_s << u"mnu1"_s << u"main"_s << u"Text1"_s;
    QTest::newRow("Text5, menu item, menu item")
        << u"Text5"_s << u"mnu4"_s << u"menu"_s << u"Text5"_s;
    QTest::newRow("last box, menu item, main")
        << u"Text11"_s << u"mnu1"_s << u"main"_s << u"Text11"_s;
    // A click moves the focus to the button clicked: it is there on the return.
    QTest::newRow("Text2, Меню, main window")
        << u"Text2"_s << u"Command1"_s << u"main"_s << u"Command1"_s;
}

void tst_WindowReturn::focusComesBack()
{
    QFETCH(QString, focused);
    QFETCH(QString, leave);
    QFETCH(QString, back);
    QFETCH(QString, expected);

    WindowSet windows;
    windows.start();
    child<QPushButton>(windows.form(1), u"Command3")->click();
    Form *calculator = windows.form(3);
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    child<QWidget>(calculator, focused)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);

    if (auto *button = calculator->findChild<QPushButton *>(leave))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        child<QAction>(calculator, leave)->trigger();
    QVERIFY(!calculator->isVisible());
    // As a window manager does when a drop-down closes: the window under it is activated once
    // more, after the program has hidden it. Qt then moves the hidden window's focus on.
    QApplication::setActiveWindow(calculator);
    QCoreApplication::processEvents();

    if (back == u"main")
        child<QPushButton>(windows.form(1), u"Command3")->click();
    else
        child<QAction>(windows.form(4), u"mnu4")->trigger();
    QVERIFY(calculator->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    if (auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        QTest::keyClicks(box, u"6"_s);
        QCOMPARE(box->text(), u"6"_s);
    }
    windows.endProgram();
}

void tst_WindowReturn::minimisedWindowComesBackNormal()
{
    WindowSet windows;
    windows.start();
    child<QPushButton>(windows.form(1), u"Command3")->click();
    Form *calculator = windows.form(3);
    calculator->showMinimized();
    QVERIFY(calculator->isMinimized());
    // Closed from the task bar while minimised: the main window comes back, the calculator hides.
    calculator->close();
    QVERIFY(!calculator->isVisible());
    QVERIFY(windows.form(1)->isVisible());
    child<QPushButton>(windows.form(1), u"Command3")->click();
    QVERIFY(calculator->isVisible());
    QVERIFY(!calculator->isMinimized());
    QCOMPARE(calculator->windowState() & Qt::WindowMinimized, Qt::WindowNoState);
    windows.endProgram();
}

QTEST_MAIN(tst_WindowReturn)
#include "tst_windowreturn.moc"
