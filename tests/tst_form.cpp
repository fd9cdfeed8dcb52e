// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window base Form: its first show, its client area, its name while minimized.
#include "platform/seams/timer.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "testutil.h"

#include <QAccessible>
#include <QMenuBar>

using namespace platform;

namespace {

// A window with a menu, which counts its loads.
struct CountingForm : Form
{
    CountingForm()
        : Form(nullptr, u"Проба"_s, { 6045, 4740 }, 0xFF8080, WithMenuBar)
    {
        menu(this, u"Файл", u"Файл"_s);
    }
    void onLoad() override
    {
        ++loads;
        visibleDuringLoad = isVisible();
    }

    int loads = 0;
    bool visibleDuringLoad = true;
};

} // namespace

class tst_Form : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void formLoadsOnceBeforeItIsVisible();
    void timersWaitForTheFirstShow();
    void formClientAreaHasItsExactSize();
    void minimizedWindowKeepsItsName();
};

void tst_Form::formLoadsOnceBeforeItIsVisible()
{
    CountingForm form;
    QCOMPARE(form.loads, 0);
    QVERIFY(!form.isLoaded());
    form.show();
    QCOMPARE(form.loads, 1);
    QVERIFY(!form.visibleDuringLoad);
    form.hide();
    form.show();
    QCOMPARE(form.loads, 1);
}

void tst_Form::timersWaitForTheFirstShow()
{
    CountingForm form;
    Timer *built = timer(&form, u"Timer1", 60000);
    QVERIFY2(!built->isRunning(), "held until the window's first show");
    built->setInterval(30000);
    QVERIFY(!built->isRunning());
    form.show();
    QVERIFY(built->isRunning());
    QCOMPARE(built->interval(), 30000);
    QVERIFY2(timer(&form, u"Timer2", 1000)->isRunning(), "made after the first show: at once");
    form.hide();
    QVERIFY2(built->isRunning(), "a hidden window's timers go on");
}

void tst_Form::formClientAreaHasItsExactSize()
{
    CountingForm form;
    form.show();
    QCOMPARE(form.client()->size(), QSize(403, 316));
    QVERIFY(form.menuWidget()->isVisible());
    QCOMPARE(form.client()->palette().color(QPalette::Window), QColor(0xFF8080));
    QCOMPARE(form.client()->grab().toImage().pixel(5, 5), qRgb(0xFF, 0x80, 0x80));
}

void tst_Form::minimizedWindowKeepsItsName()
{
    // A screen reader names a minimized window by its icon text, which Qt leaves empty.
    CountingForm form;
    form.show();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), u"Проба"_s);
    form.showMinimized();
    QVERIFY(form.isMinimized());
    QCOMPARE(window->text(QAccessible::Name), u"Проба"_s);
    form.showNormal();
    QCOMPARE(window->text(QAccessible::Name), u"Проба"_s);
}

QTEST_MAIN(tst_Form)
#include "tst_form.moc"
