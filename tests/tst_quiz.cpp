// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The test window: the verdict, the minute's time-out, answers that stay, one answer per question.
#include "apps/quiz/form6.h"
#include "platform/seams/timer.h"
#include "platform/window/controls.h"
#include "shell/windowset.h"
#include "testutil.h"
#include "testwindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

using namespace platform;

namespace {

// Drives the test window through its named controls: options are clicked, Command1 asks for the
// verdict, and Timer1 is fired by hand in place of a minute's wait. A MessageRecorder stands in
// for the message boxes, and its onMessage handler runs while a box counts as open, which lets a
// test look at or disturb the window at that moment. A WindowSet opens windows by number and
// switches between them. The tests then check that a verdict or a time-out ends the test once, and
// that leaving the window changes nothing.
const QString passedText = u"Поздравляю! Вам присвоено звание профессора!"_s;
const QString failedText = u"К сожалению вы не правы, попробуйте ещё раз!"_s;
const QString timeOutText = u"Контрольвремени 60 секунд превышен"_s;

QRadioButton *option(QWidget *form, int n)
{
    return child<QRadioButton>(form, u"Option%1"_s.arg(n));
}

// The numbers of the selected options, in order.
QList<int> selected(QWidget *form)
{
    QList<int> numbers;
    // Counts upwards, so the list is sorted whatever the order of clicks, and tests can compare it
    // directly.
    for (int n = 1; n <= 18; ++n) {
        if (option(form, n)->isChecked())
            numbers.append(n);
    }
    return numbers;
}

// The user chooses these answers by clicking them.
void choose(QWidget *form, const QList<int> &options)
{
    for (int n : options)
        option(form, n)->click();
}

// What the window looks like at one moment: is the test still running?
struct State
{
    bool timerRunning;
    bool readyEnabled;
};

// Copies both values at the moment of the call, so a handler can keep them for checks after the
// box has closed.
State stateOf(QWidget *form)
{
    return { child<Timer>(form, u"Timer1")->isRunning(),
        child<QPushButton>(form, u"Command1")->isEnabled() };
}

} // namespace

class tst_Quiz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void loadClearsSelectedAnswers();
    void verdict_data();
    void verdict();
    void timeOut_data();
    void timeOut();
    void noTimeOutAfterVerdict();
    void minutePassesWhileTheVerdictIsOpen();
    void leavingAndReturningKeepsEverything();
    void oneAnswerPerQuestion();
    void exitWhileTheTimerRuns_data();
    void exitWhileTheTimerRuns();
};

void tst_Quiz::loadClearsSelectedAnswers()
{
    // Answers selected before the first show, as if left over: Load clears every one of them.
    Form6 form(nullptr);
    // One option from each of the six frames, so none of these clicks undoes another.
    choose(&form, { 3, 4, 9, 10, 14, 18 });
    QCOMPARE(selected(&form).size(), 6);
    form.show();
    QCOMPARE(selected(&form), QList<int>());
    // Clearing leaves the options of a frame excluding each other.
    choose(&form, { 1, 2 });
    QCOMPARE(selected(&form), QList<int> { 2 });
}

void tst_Quiz::verdict_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("passed");
    // One right option per question, in the order of the frames.
    const QList<int> right = { 3, 5, 7, 10, 15, 17 };
    QTest::addRow("none selected") << QList<int>() << false;
    QTest::addRow("all right") << right << true;
    // The wrong answers are clicked first, and the right one in the same frame then replaces each
    // of them. The verdict must follow the final choice.
    QTest::addRow("all right, chosen after wrong ones")
        << QList<int> { 1, 4, 8, 11, 13, 16 } + right << true;
    QTest::addRow("five right, the last unanswered") << right.first(5) << false;
    // Each question wrong alone, the others right: both wrong positions occur.
    const int wrong[] = { 1, 6, 8, 12, 13, 18 };
    for (int q = 0; q < 6; ++q) {
        QList<int> answers = right;
        // For q = 2 this replaces 7 with 8 and gives 3, 5, 8, 10, 15, 17, in the row "question 3
        // wrong (Option8)".
        answers[q] = wrong[q];
        QTest::addRow("question %d wrong (Option%d)", q + 1, wrong[q]) << answers << false;
    }
}

void tst_Quiz::verdict()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, passed);
    OpenWindow quiz(6);
    Form *form = quiz.form;
    State whileOpen {};
    quiz.messages.onMessage
        = [&, form](const MessageRecorder::Message &) { whileOpen = stateOf(form); };
    choose(form, answers);
    child<QPushButton>(form, u"Command1")->click();

    QCOMPARE(quiz.messages.count(), 1);
    QCOMPARE(quiz.messages.last().prompt, passed ? passedText : failedText);
    QCOMPARE(quiz.messages.last().title, u"Тест"_s);
    QCOMPARE(quiz.messages.last().icon, MsgIcon::None);
    QCOMPARE(quiz.messages.last().over, form);
    QVERIFY2(!whileOpen.timerRunning && !whileOpen.readyEnabled,
        "the test is finished when its box opens");
    QVERIFY(!stateOf(form).timerRunning);
    QVERIFY(!stateOf(form).readyEnabled);
    // Finished for good: the answers can still change, nothing evaluates them.
    choose(form, { 1, 4 });
    child<QPushButton>(form, u"Command1")->click();
    QCOMPARE(quiz.messages.count(), 1);
    QVERIFY(option(form, 1)->isChecked());
}

void tst_Quiz::timeOut_data()
{
    QTest::addColumn<int>("shown");
    // The minute can end in any window, so the rows show the test window itself and two others.
    QTest::addRow("test window shown") << 6;
    QTest::addRow("main window shown") << 1;
    QTest::addRow("calculator shown") << 3;
}

void tst_Quiz::timeOut()
{
    QFETCH(int, shown);
    OpenWindow quiz(6, OpenWindow::FromMain);
    Form *form = quiz.form;
    choose(form, { 3, 5 });
    quiz.windows.goTo(shown);
    State whileOpen {};
    int firedWhileOpen = 0;
    quiz.messages.onMessage = [&, form](const MessageRecorder::Message &) {
        whileOpen = stateOf(form);
        // The box left open for another minute: the timer must not bring a second one.
        if (firedWhileOpen++ == 0)
            child<Timer>(form, u"Timer1")->fire();
    };
    child<Timer>(form, u"Timer1")->fire();

    QCOMPARE(quiz.messages.count(), 1);
    QCOMPARE(quiz.messages.last().prompt, timeOutText);
    QCOMPARE(quiz.messages.last().title, u"Контроль времени"_s);
    QCOMPARE(quiz.messages.last().icon, MsgIcon::Error);
    QCOMPARE(quiz.messages.last().over, quiz.windows.form(shown));
    QVERIFY2(!whileOpen.timerRunning && !whileOpen.readyEnabled,
        "the test is finished when its box opens");
    QCOMPARE(quiz.windows.shown(), quiz.windows.form(shown));

    quiz.windows.goTo(6);
    QVERIFY(!stateOf(form).timerRunning);
    QVERIFY(!stateOf(form).readyEnabled);
    QCOMPARE(selected(form), (QList<int> { 3, 5 }));
    child<Timer>(form, u"Timer1")->fire();
    child<QPushButton>(form, u"Command1")->click();
    QCOMPARE(quiz.messages.count(), 1);
}

void tst_Quiz::noTimeOutAfterVerdict()
{
    OpenWindow quiz(6);
    Form *form = quiz.form;
    child<QPushButton>(form, u"Command1")->click();
    QCOMPARE(quiz.messages.count(), 1);
    quiz.windows.goTo(1);
    child<Timer>(form, u"Timer1")->fire();
    QCOMPARE(quiz.messages.count(), 1);
    QCOMPARE(quiz.messages.last().prompt, failedText);
}

void tst_Quiz::minutePassesWhileTheVerdictIsOpen()
{
    OpenWindow quiz(6);
    Form *form = quiz.form;
    quiz.messages.onMessage = [form, fired = false](const MessageRecorder::Message &) mutable {
        if (!std::exchange(fired, true))
            child<Timer>(form, u"Timer1")->fire();
    };
    choose(form, { 3, 5, 7, 10, 15, 17 });
    child<QPushButton>(form, u"Command1")->click();
    QCOMPARE(quiz.messages.count(), 1);
    QCOMPARE(quiz.messages.last().prompt, passedText);
}

void tst_Quiz::leavingAndReturningKeepsEverything()
{
    OpenWindow quiz(6, OpenWindow::FromMain);
    Form *form = quiz.form;
    auto *timer1 = child<Timer>(form, u"Timer1");
    choose(form, { 2, 5, 9, 10, 14 });

    quiz.windows.goTo(1);
    quiz.windows.goTo(4);
    child<QPushButton>(quiz.windows.form(4), u"Command3")->click(); // Меню
    child<QPushButton>(quiz.windows.form(1), u"Command6")->click(); // Тест
    QCOMPARE(quiz.windows.shown(), form);

    QCOMPARE(selected(form), (QList<int> { 2, 5, 9, 10, 14 }));
    QCOMPARE(child<Timer>(form, u"Timer1"), timer1);
    QVERIFY(timer1->isRunning());
    QCOMPARE(timer1->interval(), 60000);
    QVERIFY(stateOf(form).readyEnabled);
    QCOMPARE(quiz.messages.count(), 0);
}

void tst_Quiz::oneAnswerPerQuestion()
{
    OpenWindow quiz(6);
    Form *form = quiz.form;
    QCOMPARE(selected(form), QList<int>());
    for (int frame = 0; frame < 6; ++frame) {
        for (int i = 1; i <= 3; ++i) {
            const int n = frame * 3 + i;
            option(form, n)->click();
            QCOMPARE(option(form, n)->parentWidget()->objectName(), u"Frame%1"_s.arg(frame + 1));
            QList<int> expected;
            for (int earlier = 0; earlier < frame; ++earlier)
                expected.append(earlier * 3 + 3); // the last one clicked in each earlier frame
            expected.append(n);
            QCOMPARE(selected(form), expected);
        }
    }
    QCOMPARE(quiz.messages.count(), 0);
}

void tst_Quiz::exitWhileTheTimerRuns_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control");
    QTest::addRow("Form6 Command3 (Выход)") << 6 << u"Command3"_s;
    QTest::addRow("Form1 Command1 (Выход)") << 1 << u"Command1"_s;
    QTest::addRow("Form2 Command2 (Выход)") << 2 << u"Command2"_s;
}

void tst_Quiz::exitWhileTheTimerRuns()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    OpenWindow quiz(6, OpenWindow::FromMain);
    auto *timer1 = child<Timer>(quiz.form, u"Timer1");
    quiz.windows.goTo(from);
    QVERIFY(timer1->isRunning());
    child<QPushButton>(quiz.windows.form(from), control)->click();
    QVERIFY(quiz.windows.hasEnded());
    QVERIFY(!timer1->isRunning());
    QCOMPARE(quiz.messages.count(), 0);
}

QTEST_MAIN(tst_Quiz)
#include "tst_quiz.moc"
