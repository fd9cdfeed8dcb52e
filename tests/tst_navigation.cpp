// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window set: windows created once, exactly one shown, every way between them, the end.
#include "platform/seams/timer.h"
#include "platform/window/controls.h"
#include "shell/windowset.h"
#include "testutil.h"
#include "testwindows.h"

#include <QAction>
#include <QBackingStore>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <iterator>

using namespace platform;

namespace {

// Presses a button or chooses a menu item, whichever the name is.
void activate(QWidget *form, const QString &control)
{
    // findChild() gives null when no push button has the name, so "Command3" is clicked here while
    // "mnu1" falls through to the actions. Where a button and an action share a name, the button
    // wins.
    if (auto *b = form->findChild<QPushButton *>(control))
        b->click();
    else
        child<QAction>(form, control)->trigger();
}

int visibleCount(const WindowSet &windows)
{
    int n = 0;
    // Window numbers start at 1. A window not visited yet is null, so that test comes first; each
    // visible window then adds 1.
    for (int i = 1; i <= WindowSet::formCount; ++i)
        n += windows.form(i) && windows.form(i)->isVisible();
    return n;
}

// The "Меню" and "Выход" buttons of each mini-program window.
const char16_t *const menuButton[]
    = { nullptr, nullptr, u"Command1", u"Command1", u"Command3", u"Command1", u"Command2" };
const char16_t *const exitButton[]
    = { nullptr, nullptr, u"Command2", u"Command2", u"Command2", u"Command2", u"Command3" };
// A window added to the program needs its row here before the suite builds.
static_assert(std::size(menuButton) == WindowSet::formCount + 1);
static_assert(std::size(exitButton) == WindowSet::formCount + 1);

} // namespace

// Each test builds its own WindowSet on the stack, so nothing carries over from one test or data
// row to the next.
class tst_Navigation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void startShowsOnlyTheMainWindow();
    void paths_data();
    void paths();
    void exits_data();
    void exits();
    void menus_data();
    void menus();
    void windowsAreCreatedOnceAndKeepTheirState();
    void hiddenWindowsGiveBackTheirPixels();
    void closeButton();
    void endLeavesTheEventLoopWithStatusZero();
};

void tst_Navigation::startShowsOnlyTheMainWindow()
{
    WindowSet windows;
    windows.start();
    QVERIFY(windows.form(1)->isVisible());
    QCOMPARE(windows.shown(), windows.form(1));
    for (int i = 2; i <= WindowSet::formCount; ++i)
        QVERIFY2(!windows.form(i), "only the main window exists at start");
    // menuWidget() only looks, whereas menuBar() would create an empty bar if there were none.
    QVERIFY(!windows.form(1)->menuWidget());
}

// With six windows this makes 35 rows: five buttons on the main window, then six ways out of each
// of the other five.
void tst_Navigation::paths_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("to");
    for (int target = 2; target <= WindowSet::formCount; ++target)
        QTest::addRow("Form1 Command%d -> Form%d", target, target)
            << 1 << u"Command%1"_s.arg(target) << target;
    for (int from = 2; from <= WindowSet::formCount; ++from) {
        const QString menu = QString::fromUtf16(menuButton[from]);
        QTest::addRow("Form%d %s (Меню) -> Form1", from, qPrintable(menu)) << from << menu << 1;
        QTest::addRow("Form%d mnu1 -> Form1", from) << from << u"mnu1"_s << 1;
        // mnu1 and mnu2 belong to the first menu, so the programs start at mnu3. The window itself
        // is skipped without using up a number: from Form4, mnu3 to mnu6 lead to Forms 2, 3, 5 and
        // 6.
        int item = 3;
        for (int target = 2; target <= WindowSet::formCount; ++target) {
            if (target == from)
                continue;
            QTest::addRow("Form%d mnu%d -> Form%d", from, item, target)
                << from << u"mnu%1"_s.arg(item) << target;
            ++item;
        }
    }
}

void tst_Navigation::paths()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    QFETCH(int, to);
    MessageRecorder messages;
    WindowSet windows;
    windows.start();
    // This has to come before activate(), because form(from) is null until the window is first
    // visited. In the rows that start at Form1 it asks for the window already shown.
    windows.goTo(from);
    activate(windows.form(from), control);
    QCOMPARE(windows.shown(), windows.form(to));
    QCOMPARE(visibleCount(windows), 1);
    QVERIFY(!windows.hasEnded());
}

void tst_Navigation::exits_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control");
    QTest::addRow("Form1 Command1 (Выход)") << 1 << u"Command1"_s;
    for (int from = 2; from <= WindowSet::formCount; ++from) {
        const QString exit = QString::fromUtf16(exitButton[from]);
        QTest::addRow("Form%d %s (Выход)", from, qPrintable(exit)) << from << exit;
        QTest::addRow("Form%d mnu2", from) << from << u"mnu2"_s;
    }
}

void tst_Navigation::exits()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    MessageRecorder messages;
    WindowSet windows;
    windows.start();
    // Form6 is visited first in every row, so the end is also tried with that window existing but
    // hidden behind another.
    windows.goTo(6); // its timer runs from now on
    windows.goTo(from);
    // This timer is made by the test rather than by a window, and the end must stop it as well.
    Timer running(nullptr, 60000);
    activate(windows.form(from), control);
    QVERIFY(windows.hasEnded());
    QCOMPARE(visibleCount(windows), 0);
    QVERIFY(!running.isRunning());
    QCOMPARE(messages.count(), 0);
    // After the end, a request for a window must not bring anything back on screen.
    windows.goTo(2);
    QCOMPARE(visibleCount(windows), 0);
}

// Menu titles and object names differ between windows, so each row carries its own, compared
// letter for letter. The programs are listed in window order, with the row's own left out.
void tst_Navigation::menus_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("firstMenu");
    QTest::addColumn<QString>("programMenu");
    QTest::addColumn<QStringList>("programs");
    const QString l7 = u"Счастливая 7"_s, calc = u"Калькулятор"_s,
                  rest = u"Ресторан \"Атлантида\""_s, cal = u"Ваш календарь"_s, test = u"Тест"_s;
    QTest::addRow("Form2") << 2 << u"Файл"_s << u"Меню"_s << QStringList { calc, rest, cal, test };
    QTest::addRow("Form3") << 3 << u"Фаил"_s << u"mnu"_s << QStringList { l7, rest, cal, test };
    QTest::addRow("Form4") << 4 << u"Файл"_s << u"mnu7"_s << QStringList { l7, calc, cal, test };
    QTest::addRow("Form5") << 5 << u"Файл"_s << u"mnu7"_s << QStringList { l7, calc, rest, test };
    QTest::addRow("Form6") << 6 << u"Файл"_s << u"mnu7"_s << QStringList { l7, calc, rest, cal };
}

void tst_Navigation::menus()
{
    QFETCH(int, form);
    QFETCH(QString, firstMenu);
    QFETCH(QString, programMenu);
    QFETCH(QStringList, programs);
    WindowSet windows;
    // goTo() creates the window by itself; start() is not needed first.
    windows.goTo(form);
    Form *f = windows.form(form);
    const QList<QAction *> bar = f->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar[0]->text(), firstMenu);
    QCOMPARE(bar[0]->menu()->objectName(), firstMenu);
    QCOMPARE(bar[1]->text(), u"Меню программ"_s);
    QCOMPARE(bar[1]->menu()->objectName(), programMenu);

    const QList<QAction *> first = bar[0]->menu()->actions();
    QCOMPARE(first.size(), 2);
    QCOMPARE(first[0]->objectName(), u"mnu1"_s);
    QCOMPARE(first[0]->text(), u"Вернуться в \"Вертилада\""_s);
    QCOMPARE(first[1]->objectName(), u"mnu2"_s);
    QCOMPARE(first[1]->text(), u"Выход"_s);

    const QList<QAction *> items = bar[1]->menu()->actions();
    QCOMPARE(items.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The object names run from mnu3 to mnu6, the same numbering that paths_data() counts out.
        QCOMPARE(items[i]->objectName(), u"mnu%1"_s.arg(i + 3));
        QCOMPARE(items[i]->text(), programs[i]);
    }
    QVERIFY2(!programs.contains(f->windowTitle()), "no window offers itself");

    auto *menuB = child<QPushButton>(f, menuButton[form]);
    auto *exitB = child<QPushButton>(f, exitButton[form]);
    QCOMPARE(menuB->text(), u"Меню"_s);
    QCOMPARE(exitB->text(), u"Выход"_s);
    QVERIFY(menuB->font().bold());
    QVERIFY(exitB->font().bold());
}

void tst_Navigation::windowsAreCreatedOnceAndKeepTheirState()
{
    MessageRecorder messages;
    WindowSet windows;
    windows.start();
    for (int i = 2; i <= WindowSet::formCount; ++i) {
        windows.goTo(i);
        QVERIFY(windows.form(i)->isLoaded());
    }
    QList<Form *> first;
    for (int i = 1; i <= WindowSet::formCount; ++i)
        first.append(windows.form(i));
    for (int round = 0; round < 2; ++round) {
        // Going backwards revisits the windows in a different order from their creation. The list
        // starts with Form1, so Form6 is compared with first[5]; the pointers must be identical,
        // not merely equal in content.
        for (int i = 6; i >= 1; --i) {
            windows.goTo(i);
            QCOMPARE(windows.form(i), first[i - 1]);
            QCOMPARE(visibleCount(windows), 1);
        }
    }
    // A child control's own state survives hiding its window.
    windows.goTo(3);
    auto *marker = new QWidget(windows.form(3)->client());
    marker->setObjectName(u"marker"_s);
    // An explicit hide is remembered by Qt, so showing the parent again does not show the marker.
    // isHidden() is checked below because isVisible() is false for any child of a hidden window.
    marker->setHidden(true);
    windows.goTo(1);
    windows.goTo(3);
    QVERIFY(child<QWidget>(windows.form(3), u"marker")->isHidden());
}

void tst_Navigation::hiddenWindowsGiveBackTheirPixels()
{
    WindowSet windows;
    windows.start();
    windows.goTo(3);
    Form *calculator = windows.form(3);
    QVERIFY(QTest::qWaitForWindowExposed(calculator));
    QCoreApplication::processEvents();
    QCOMPARE(calculator->backingStore()->size(), calculator->QWidget::size());
    addSevenAndTwo(calculator);
    const QImage before = calculator->grab().toImage();

    // Hidden: its pixels go at once, before the window gone to is painted; everything in it
    // stays. The main window gives back its pixels too.
    windows.goTo(1);
    QVERIFY(calculator->backingStore()->size().isEmpty());
    windows.goTo(3);
    QVERIFY(windows.form(1)->backingStore()->size().isEmpty());
    QVERIFY(QTest::qWaitForWindowExposed(calculator));
    QCoreApplication::processEvents();
    QCOMPARE(child<QLineEdit>(calculator, u"Text1")->text(), u"7"_s);
    QCOMPARE(child<QLabel>(calculator, u"LbResult")->text(), u"9"_s);
    // Painted afresh, all of it, as it was.
    QCOMPARE(calculator->backingStore()->size(), calculator->QWidget::size());
    const QImage onScreen = calculator->screen()->grabWindow(calculator->winId()).toImage();
    QCOMPARE(onScreen.convertToFormat(QImage::Format_RGB32),
        before.convertToFormat(QImage::Format_RGB32));

    // A visible window gives back nothing.
    calculator->releaseHiddenPixels();
    QCOMPARE(calculator->backingStore()->size(), calculator->QWidget::size());
}

void tst_Navigation::closeButton()
{
    WindowSet windows;
    windows.start();
    for (int i = 2; i <= WindowSet::formCount; ++i) {
        windows.goTo(i);
        // close() returns false because the close event is refused: the window is only hidden, and
        // the main window takes its place.
        QVERIFY(!windows.form(i)->close());
        QCOMPARE(windows.shown(), windows.form(1));
        QVERIFY(!windows.hasEnded());
    }
    // The main window comes last because closing it ends the program, after which goTo() shows
    // nothing. Its close event is refused too.
    QVERIFY(!windows.form(1)->close());
    QVERIFY(windows.hasEnded());
    QCOMPARE(visibleCount(windows), 0);
}

void tst_Navigation::endLeavesTheEventLoopWithStatusZero()
{
    WindowSet windows;
    windows.start();
    windows.goTo(3);
    // The zero timer fires only once exec() is running, so "Выход" is pressed inside the event
    // loop; asking a loop to exit before it starts has no effect.
    QTimer::singleShot(0, windows.form(3), [&] {
        activate(windows.form(3), u"Command2"_s);
        // A "Выход" that did not end the program leaves the loop all the same, with another status.
        if (!windows.hasEnded())
            QCoreApplication::exit(1);
    });
    // exec() returns the status passed to exit(), so 0 means the end itself left the loop, and 1
    // that the fallback above did.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(windows.hasEnded());
    QCOMPARE(visibleCount(windows), 0);
}

QTEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
