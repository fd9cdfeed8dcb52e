// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The seams of the platform layer: timers, message boxes, random numbers and the clock.
#include "platform/seams/clock.h"
#include "platform/seams/random.h"
#include "platform/seams/timer.h"
#include "platform/window/messages.h"
#include "testutil.h"

#include <QMessageBox>
#include <QSignalSpy>

#include <array>

using namespace platform;

class tst_Seams : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void timerFiresStopsAndReallyTicks();
    void recorderKeepsMessages();
    void messageOfAHiddenWindowOpensOverTheVisibleOne();
    void realMessageBoxOpensAndCloses();
    void randomSequenceAndGenerator();
    void clockOverride();
};

void tst_Seams::timerFiresStopsAndReallyTicks()
{
    Timer t(nullptr, 60000);
    QSignalSpy ticks(&t, &Timer::timer);
    QVERIFY(t.isRunning());
    QCOMPARE(t.interval(), 60000);
    t.fire();
    QCOMPARE(ticks.count(), 1);
    t.setInterval(0);
    QVERIFY(!t.isRunning());

    Timer quick(nullptr, 20);
    QSignalSpy quickTicks(&quick, &Timer::timer);
    QVERIFY(quickTicks.wait(5000));
    Timer::stopAll();
    QVERIFY(!quick.isRunning());
    QCOMPARE(quick.interval(), 0);
}

void tst_Seams::recorderKeepsMessages()
{
    MessageRecorder outer;
    {
        MessageRecorder inner;
        showMessage(nullptr, u"Вы проиграли"_s, u"Результат игры"_s, MsgIcon::None);
        QCOMPARE(inner.count(), 1);
        QCOMPARE(inner.last().prompt, u"Вы проиграли"_s);
        QCOMPARE(inner.last().title, u"Результат игры"_s);
        QCOMPARE(inner.last().icon, MsgIcon::None);
    }
    showMessage(nullptr, u"б"_s, u"в"_s, MsgIcon::Error);
    QCOMPARE(outer.count(), 1);
    QCOMPARE(outer.last().icon, MsgIcon::Error);
}

void tst_Seams::messageOfAHiddenWindowOpensOverTheVisibleOne()
{
    QWidget hidden;
    QWidget shown;
    shown.show();
    MessageRecorder messages;
    showMessage(&hidden, u"а"_s, u"б"_s, MsgIcon::Error);
    QCOMPARE(messages.last().over, &shown);
    showMessage(&shown, u"а"_s, u"б"_s, MsgIcon::None);
    QCOMPARE(messages.last().over, &shown);
}

void tst_Seams::realMessageBoxOpensAndCloses()
{
    QWidget window;
    window.show();
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    closeNextMessageBox(&window, [&](QMessageBox *box) {
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->buttons().size();
    });
    showMessage(&window, u"Деление на ноль невозможно"_s, u"Калькулятор"_s, MsgIcon::Error);
    QCOMPARE(text, u"Деление на ноль невозможно"_s);
    QCOMPARE(title, u"Калькулятор"_s);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
}

void tst_Seams::randomSequenceAndGenerator()
{
    {
        RandomSequence seq({ 0.75f, 0.10f });
        reseedFromTime();
        QCOMPARE(next(), 0.75f);
        QCOMPARE(next(), 0.10f);
        QCOMPARE(seq.remaining(), 0);
    }
    reseed(42);
    std::array<float, 8> first {};
    for (float &f : first)
        f = next();
    reseed(42);
    for (float f : first)
        QCOMPARE(next(), f);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 1000000; ++i) {
        const float r = next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    QVERIFY(lowest < 0.001f && highest > 0.999f);
    reseedFromTime();
    const float a = next();
    reseedFromTime();
    const float b = next();
    QVERIFY2(a != b, "two reseeds in quick succession draw independently");
}

void tst_Seams::clockOverride()
{
    {
        ClockOverride at(QDate(2024, 2, 29), QTime(0, 0, 1, 500));
        QCOMPARE(today(), QDate(2024, 2, 29));
        QCOMPARE(timeOfDay(), std::chrono::milliseconds(1500));
        at.set(QDate(2024, 3, 1));
        QCOMPARE(today(), QDate(2024, 3, 1));
    }
    // Read between two readings of the system clock, in case midnight passes meanwhile.
    const QDate before = QDate::currentDate();
    const QDate shown = today();
    const QDate after = QDate::currentDate();
    QVERIFY2(shown == before || shown == after, qPrintable(shown.toString(Qt::ISODate)));
    QVERIFY(timeOfDay() < std::chrono::hours(25));
}

QTEST_MAIN(tst_Seams)
#include "tst_seams.moc"
