// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The game "Счастливая 7": draws, wins and losses, the prize picture, and the game kept on return.
#include "platform/seams/clock.h"
#include "platform/seams/random.h"
#include "platform/window/controls.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QLabel>
#include <QPushButton>

#include <array>
#include <cmath>

using namespace platform;

namespace {

// The game's window, opened from the main window as the user would.
struct Game
{
    Game()
    {
        windows.start();
        child<QPushButton>(windows.form(1), u"Command2")->click();
        form = windows.form(2);
    }
    void start() { child<QPushButton>(form, u"Command3")->click(); }
    QStringList cells() const
    {
        return { child<QLabel>(form, u"Label3")->text(), child<QLabel>(form, u"Label4")->text(),
            child<QLabel>(form, u"Label5")->text() };
    }
    Image *picture() const { return child<Image>(form, u"Image1"); }
    // Whether the picture is shown whenever the window is; true also while the window is hidden.
    bool pictureShown() const { return picture()->isVisibleTo(form); }

    WindowSet windows;
    Form *form = nullptr;
};

} // namespace

class tst_Lucky7 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void firstState();
    void draw_data();
    void draw();
    void drawsInARow();
    void clickOnThePictureHidesIt();
    void gameIsKeptWhileAway();
    void digitsOfTheGenerator();
    void pressesDrawIndependently();
};

void tst_Lucky7::firstState()
{
    MessageRecorder messages;
    Game game;
    QVERIFY(game.form->isVisible());
    QCOMPARE(game.cells(), QStringList({ QString(), QString(), QString() }));
    QVERIFY(game.picture()->isHidden());
    QCOMPARE(messages.count(), 0);
    // The tulips at their natural size inside a single-line border.
    QCOMPARE(game.picture()->frameShape(), QFrame::Box);
    QCOMPARE(game.picture()->pixmap().size(), QSize(200, 150));
    QVERIFY(game.picture()->contentsRect().contains(QRect(QPoint(1, 1), QSize(200, 150))));
}

void tst_Lucky7::draw_data()
{
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QStringList>("digits");
    QTest::addColumn<bool>("won");
    const float belowOne = std::nextafter(1.0f, 0.0f); // 0.99999994f
    const float belowSeven = std::nextafter(0.7f, 0.0f);
    const float belowEight = std::nextafter(0.8f, 0.0f);
    QTest::addRow("no 7") << QList<float> { 0.0f, 0.55f, 0.99f }
                          << QStringList { u"0"_s, u"5"_s, u"9"_s } << false;
    QTest::addRow("7 in the first cell")
        << QList<float> { 0.75f, 0.1f, 0.2f } << QStringList { u"7"_s, u"1"_s, u"2"_s } << true;
    QTest::addRow("7 in the second cell")
        << QList<float> { 0.3f, 0.79f, 0.4f } << QStringList { u"3"_s, u"7"_s, u"4"_s } << true;
    QTest::addRow("7 in the third cell")
        << QList<float> { 0.5f, 0.6f, 0.7001f } << QStringList { u"5"_s, u"6"_s, u"7"_s } << true;
    QTest::addRow("two sevens") << QList<float> { 0.75f, 0.0f, 0.78f }
                                << QStringList { u"7"_s, u"0"_s, u"7"_s } << true;
    QTest::addRow("three sevens") << QList<float> { 0.71f, 0.75f, 0.79f }
                                  << QStringList { u"7"_s, u"7"_s, u"7"_s } << true;
    QTest::addRow("r just below 1 gives 9, never 10")
        << QList<float> { belowOne, belowOne, belowOne } << QStringList { u"9"_s, u"9"_s, u"9"_s }
        << false;
    QTest::addRow("just below 0.7 is cut to 6, not rounded to 7")
        << QList<float> { belowSeven, belowSeven, belowSeven }
        << QStringList { u"6"_s, u"6"_s, u"6"_s } << false;
    QTest::addRow("just below 0.8 is still 7") << QList<float> { 0.1f, belowEight, 0.0f }
                                               << QStringList { u"1"_s, u"7"_s, u"0"_s } << true;
}

void tst_Lucky7::draw()
{
    QFETCH(QList<float>, values);
    QFETCH(QStringList, digits);
    QFETCH(bool, won);
    MessageRecorder messages;
    Game game;
    RandomSequence sequence(values);
    game.start();
    QCOMPARE(sequence.remaining(), 0);
    QCOMPARE(game.cells(), digits);
    QCOMPARE(game.pictureShown(), won);
    if (won) {
        QCOMPARE(messages.count(), 0);
        return;
    }
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().prompt, u"Вы проиграли"_s);
    QCOMPARE(messages.last().title, u"Результат игры"_s);
    QCOMPARE(messages.last().icon, MsgIcon::None);
    QCOMPARE(messages.last().over, game.form);
}

void tst_Lucky7::drawsInARow()
{
    MessageRecorder messages;
    Game game;
    RandomSequence sequence({ 0.75f, 0.0f, 0.0f });
    game.start();
    QVERIFY(game.pictureShown());

    sequence.append({ 0.1f, 0.2f, 0.75f });
    game.start();
    QVERIFY2(game.pictureShown(), "a further win keeps the picture");
    QCOMPARE(messages.count(), 0);

    bool shownWhileOpen = true;
    QStringList cellsWhileOpen;
    messages.onMessage = [&](const MessageRecorder::Message &) {
        shownWhileOpen = game.pictureShown();
        cellsWhileOpen = game.cells();
    };
    sequence.append({ 0.1f, 0.2f, 0.3f });
    game.start();
    QCOMPARE(messages.count(), 1);
    QVERIFY2(!shownWhileOpen, "the picture is hidden before the box opens");
    QCOMPARE(cellsWhileOpen, QStringList({ u"1"_s, u"2"_s, u"3"_s }));
    QVERIFY(!game.pictureShown());

    sequence.append({ 0.9f, 0.9f, 0.75f });
    game.start();
    QVERIFY(game.pictureShown());
    QCOMPARE(messages.count(), 1);
}

void tst_Lucky7::clickOnThePictureHidesIt()
{
    MessageRecorder messages;
    Game game;
    RandomSequence sequence({ 0.25f, 0.75f, 0.5f });
    game.start();
    QVERIFY(game.picture()->isVisible());
    QTest::mouseClick(game.picture(), Qt::LeftButton, {}, QPoint(100, 75));
    QVERIFY(game.picture()->isHidden());
    QCOMPARE(game.cells(), QStringList({ u"2"_s, u"7"_s, u"5"_s }));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(sequence.remaining(), 0);
}

void tst_Lucky7::gameIsKeptWhileAway()
{
    MessageRecorder messages;
    Game game;
    RandomSequence sequence({ 0.75f, 0.3f, 0.1f });
    game.start();
    child<QPushButton>(game.form, u"Command1")->click(); // Меню
    QVERIFY(game.form->isHidden());
    QCOMPARE(game.cells(), QStringList({ u"7"_s, u"3"_s, u"1"_s }));
    QVERIFY(game.pictureShown());

    child<QPushButton>(game.windows.form(1), u"Command2")->click();
    QCOMPARE(game.windows.form(2), game.form);
    QVERIFY(game.form->isVisible());
    QVERIFY2(game.picture()->isVisible(), "the second visit runs no Load");
    QCOMPARE(game.cells(), QStringList({ u"7"_s, u"3"_s, u"1"_s }));
    QCOMPARE(messages.count(), 0);
}

// The digits the real generator gives after a fixed seed: every one from 0 to 9, none beyond,
// each close to a tenth. With the seed fixed the outcome is too.
void tst_Lucky7::digitsOfTheGenerator()
{
    constexpr int draws = 1'000'000;
    std::array<int, 10> count {};
    reseed(20261222);
    for (int i = 0; i < draws; ++i) {
        const float r = next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        ++count[int(double(r) * 10)];
    }
    for (int digit = 0; digit < 10; ++digit) {
        // A tenth is 100000 with a spread of 300; 2000 off would take a broken generator.
        QVERIFY2(std::abs(count[digit] - draws / 10) < 2000,
            qPrintable(u"digit %1 came %2 times"_s.arg(digit).arg(count[digit])));
    }
}

// Presses a millisecond apart reseed from their own times and still draw evenly: a clock read
// only to the second would repeat the same three digits a thousand times over.
void tst_Lucky7::pressesDrawIndependently()
{
    MessageRecorder messages;
    Game game;
    ClockOverride clock(QDate(2024, 5, 17), QTime(9, 30));
    constexpr int presses = 10'000;
    std::array<int, 10> count {};
    int lost = 0;
    for (int i = 0; i < presses; ++i) {
        clock.set(clock.date, QTime(9, 30).addMSecs(i));
        const qsizetype before = messages.count();
        game.start();
        bool seven = false;
        for (const QString &cell : game.cells()) {
            QCOMPARE(cell.size(), 1);
            const int digit = cell.front().digitValue();
            QVERIFY(digit >= 0 && digit <= 9);
            ++count[digit];
            seven = seven || digit == 7;
        }
        QCOMPARE(game.pictureShown(), seven);
        QCOMPARE(messages.count() - before, seven ? 0 : 1);
        lost += !seven;
    }
    for (int digit = 0; digit < 10; ++digit) {
        // A tenth of 30000 digits is 3000 with a spread of 52.
        QVERIFY2(std::abs(count[digit] - 3000) < 400,
            qPrintable(u"digit %1 came %2 times"_s.arg(digit).arg(count[digit])));
    }
    // Nine tenths cubed: 7290 losses with a spread of 44.
    QVERIFY2(std::abs(lost - 7290) < 400, qPrintable(u"%1 losses"_s.arg(lost)));
}

QTEST_MAIN(tst_Lucky7)
#include "tst_lucky7.moc"
