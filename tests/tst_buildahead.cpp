// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows built ahead while the program is idle: after the main window's first paint, hidden,
// with no window of the window system and nothing a screen reader sees; their Load and timers
// wait for their first show; a click in the middle is answered at once.
#include "platform/seams/timer.h"
#include "shell/aheadbuilder.h"
#include "shell/windowset.h"
#include "testutil.h"
#include "testwindows.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QWindow>

#include <optional>

using namespace platform;

namespace {

// Runs the event loop without waiting until the building ahead is over, or until stop() says so;
// returns how many passes it took. A chain that never ends fails at the cap instead of hanging.
template <typename Stop = bool (*)()>
int runAhead(
    const AheadBuilder &ahead, Stop stop = [] { return false; })
{
    int passes = 0;
    while (ahead.isBuilding() && !stop() && passes < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ++passes;
    }
    return passes;
}

int accessibleTopLevels()
{
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    return application ? application->childCount() : -1;
}

// The main window's button that opens window n: Command2 … Command6.
QPushButton *openButton(WindowSet &windows, int n)
{
    return child<QPushButton>(windows.form(1), u"Command%1"_s.arg(n));
}

} // namespace

class tst_BuildAhead : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void onlyAfterTheFirstPaintAndOnlyWhenAsked_data();
    void onlyAfterTheFirstPaintAndOnlyWhenAsked();
    void builtWindowsStayHiddenAndUnloaded();
    void clickDuringTheChain_data();
    void clickDuringTheChain();
    void endDuringTheChain();
    void looksAsWhenBuiltOnItsFirstShow_data();
    void looksAsWhenBuiltOnItsFirstShow();
};

void tst_BuildAhead::onlyAfterTheFirstPaintAndOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("ahead");
    QTest::addRow("asked for") << true;
    QTest::addRow("not asked for: each window on its first show") << false;
}

void tst_BuildAhead::onlyAfterTheFirstPaintAndOnlyWhenAsked()
{
    QFETCH(bool, ahead);
    WindowSet windows;
    windows.start();
    std::optional<AheadBuilder> builder;
    if (ahead)
        builder.emplace(windows);
    // Nothing before the main window is on the screen.
    for (int n = 2; n <= WindowSet::formCount; ++n)
        QVERIFY(!windows.form(n));
    QCOMPARE(builder && builder->isBuilding(), ahead);
    QVERIFY(QTest::qWaitForWindowExposed(windows.form(1)));
    if (builder) {
        runAhead(*builder);
        QVERIFY(!builder->isBuilding());
    }
    for (int n = 2; n <= WindowSet::formCount; ++n)
        QCOMPARE(windows.form(n) != nullptr, ahead);
    QCOMPARE(windows.shown(), windows.form(1));
}

void tst_BuildAhead::builtWindowsStayHiddenAndUnloaded()
{
    WindowSet windows;
    windows.start();
    AheadBuilder ahead(windows);
    QVERIFY(QTest::qWaitForWindowExposed(windows.form(1)));
    const QWindowList topLevels = QGuiApplication::topLevelWindows();
    const int accessible = accessibleTopLevels();
    QVERIFY(runAhead(ahead) > WindowSet::formCount);

    QCOMPARE(QGuiApplication::topLevelWindows(), topLevels);
    QCOMPARE(accessibleTopLevels(), accessible);
    for (int n = 2; n <= WindowSet::formCount; ++n) {
        Form *form = windows.form(n);
        QVERIFY(form);
        QVERIFY(!form->isVisible());
        QVERIFY2(!form->windowHandle(), "no window of the window system before the first show");
        QVERIFY2(!form->isLoaded(), "Load runs at the first show");
    }
    auto *timer1 = child<Timer>(windows.form(6), u"Timer1");
    QVERIFY2(!timer1->isRunning(), "the test's minute starts when the test is opened");

    openButton(windows, 6)->click();
    QCOMPARE(windows.shown(), windows.form(6));
    QVERIFY(windows.form(6)->isLoaded());
    QVERIFY(timer1->isRunning());
    QCOMPARE(timer1->interval(), 60000);
    QVERIFY(!windows.form(5)->isLoaded());
}

void tst_BuildAhead::clickDuringTheChain_data()
{
    QTest::addColumn<int>("builtSoFar");
    QTest::addColumn<int>("opened");
    QTest::addRow("before any window is built") << 1 << 6;
    QTest::addRow("the window just built, not yet painted ahead") << 3 << 3;
    QTest::addRow("a window built before") << 4 << 2;
    QTest::addRow("a window not yet built") << 4 << 5;
}

void tst_BuildAhead::clickDuringTheChain()
{
    QFETCH(int, builtSoFar);
    QFETCH(int, opened);
    WindowSet windows;
    windows.start();
    AheadBuilder ahead(windows);
    QVERIFY(QTest::qWaitForWindowExposed(windows.form(1)));
    runAhead(ahead, [&] { return builtSoFar == 1 || windows.form(builtSoFar); });
    QVERIFY(ahead.isBuilding());

    openButton(windows, opened)->click();
    Form *form = windows.form(opened);
    QCOMPARE(windows.shown(), form);
    QVERIFY(form->isLoaded());

    runAhead(ahead);
    QVERIFY(!ahead.isBuilding());
    QCOMPARE(windows.form(opened), form);
    QCOMPARE(windows.shown(), form);
    for (int n = 2; n <= WindowSet::formCount; ++n)
        QCOMPARE(windows.form(n)->isLoaded(), n == opened);
}

void tst_BuildAhead::endDuringTheChain()
{
    WindowSet windows;
    windows.start();
    AheadBuilder ahead(windows);
    QVERIFY(QTest::qWaitForWindowExposed(windows.form(1)));
    runAhead(ahead, [&] { return windows.form(3) != nullptr; });
    child<QPushButton>(windows.form(1), u"Command1")->click(); // Выход
    QVERIFY(windows.hasEnded());
    QVERIFY(!ahead.isBuilding());
    QCoreApplication::processEvents();
    QVERIFY2(!windows.form(4), "nothing more is built after the end");
}

void tst_BuildAhead::looksAsWhenBuiltOnItsFirstShow_data()
{
    addRowPerWindow(2, "n");
}

void tst_BuildAhead::looksAsWhenBuiltOnItsFirstShow()
{
    QFETCH(int, n);
    QImage looks[2];
    for (bool ahead : { false, true }) {
        WindowSet windows;
        windows.start();
        std::optional<AheadBuilder> builder;
        if (ahead)
            builder.emplace(windows);
        QVERIFY(QTest::qWaitForWindowExposed(windows.form(1)));
        if (builder)
            runAhead(*builder);
        openButton(windows, n)->click();
        QVERIFY(QTest::qWaitForWindowExposed(windows.form(n)));
        looks[ahead] = windows.form(n)->grab().toImage();
    }
    QCOMPARE(looks[true].size(), looks[false].size());
    QVERIFY2(looks[true] == looks[false], "painted ahead, the window looks as it always did");
}

QTEST_MAIN(tst_BuildAhead)
#include "tst_buildahead.moc"
