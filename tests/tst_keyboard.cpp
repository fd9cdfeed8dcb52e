// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window without a mouse: Tab in reading order, Space and Enter on buttons, the arrow keys in
// an option group, F10 to the menus; the keypad's decimal key, Alt with a letter and Alt alone in a
// text box.
#include "platform/window/controls.h"
#include "shell/windowset.h"
#include "testutil.h"
#include "testwindows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;

namespace {

// Window n of a fresh set, shown and made the active one, as the user sees it.
struct ActiveWindow : OpenWindow
{
    explicit ActiveWindow(int n)
        : OpenWindow(n)
    {
        QApplication::setActiveWindow(form);
        if (!QTest::qWaitForWindowActive(form))
            qWarning("window %d did not become active", n);
    }
};

// A window whose controls are made in no particular order: a row of a text box and a button, a
// frame of options beside a check box, and a button alone at the bottom.
class Scrambled : public Form
{
public:
    Scrambled()
        : Form(nullptr, u"Проба"_s, { 6000, 4000 }, 0xFFFFFF, NoMenuBar)
    {
        QWidget *area = client();
        // clang-format off
        button      (area,   u"Bottom", u"Внизу"_s,  {3000, 3000, 1500, 495});
        QGroupBox *g = frame(area, u"Group", u""_s,  {3000, 1000, 2000, 1500}, 0xFFFFFF);
        optionButton(g,      u"Second", u"Второй"_s, { 240,  720, 1500, 255});
        optionButton(g,      u"First",  u"Первый"_s, { 240,  240, 1500, 255});
        button      (area,   u"Right",  u"Справа"_s, {3000,  240, 1500, 495});
        checkBox    (area,   u"Tick",   u"Галочка"_s,{ 240, 1000, 1500, 255});
        textBox     (area,   u"Left",                { 240,  240, 1500, 495});
        // clang-format on
    }
};

QString focusName(const Form *f)
{
    const QWidget *w = f->focusWidget();
    return w ? w->objectName() : u"(none)"_s;
}

} // namespace

class tst_Keyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void tabOrderIsMadeFromThePositions();
    void arrowsMoveWithinAnOptionGroup();
    void spaceAndEnterPressTheFocusedButton_data();
    void spaceAndEnterPressTheFocusedButton();
    void menusOpenWithF10AndAlt_data();
    void menusOpenWithF10AndAlt();
    void keysTypedIntoANumberBox_data();
    void keysTypedIntoANumberBox();
    void keypadDecimalComputes();
};

void tst_Keyboard::tabFollowsReadingOrder_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("Form1") << 1
                           << QStringList { u"Command2"_s, u"Command3"_s, u"Command4"_s,
                                  u"Command5"_s, u"Command6"_s, u"Command1"_s };
    // The prize picture takes no focus: a frame drawn round it would change the game's look.
    QTest::addRow("Form2") << 2 << u"Command3 Command1 Command2"_s.split(u' ');
    QTest::addRow("Form3") << 3
                           << u"Text1 Text2 Command3 Text4 Text5 Command4 Text7 Text8 Command5 "
                              u"Text10 Text11 Command6 Command1 Command2"_s.split(u' ');
    // Each row across both columns, a coffee and then a pastry.
    QTest::addRow("Form4")
        << 4
        << u"Check1 Text1 Check7 Text7 Check2 Text2 Check8 Text8 Check3 Text3 "
           u"Check9 Text9 Check4 Text4 Check10 Text10 Check5 Text5 Check11 "
           u"Text11 Check6 Text6 Check12 Text12 Command1 Command3 Command2"_s.split(u' ');
    QTest::addRow("Form5") << 5
                           << u"Text1 Text2 Command3 Command4 Command5 Command1 Command2"_s.split(
                                  u' ');
    // One stop for each question's options; the arrow keys choose among them.
    QTest::addRow("Form6") << 6
                           << u"Option1 Option10 Option4 Option13 Option7 Option16 Command1 "
                              u"Command2 Command3"_s.split(u' ');
}

void tst_Keyboard::tabFollowsReadingOrder()
{
    QFETCH(int, form);
    QFETCH(QStringList, order);
    ActiveWindow window(form);
    Form *f = window.form;
    QCOMPARE(focusName(f), order.first()); // the window opens with the first control focused
    QStringList seen { focusName(f) };
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
        seen.append(focusName(f));
    }
    QCOMPARE(seen, order + QStringList { order.first() }); // and comes round again
    QStringList back { focusName(f) };
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(f->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.prepend(focusName(f));
    }
    QCOMPARE(back, seen);
}

void tst_Keyboard::tabOrderIsMadeFromThePositions()
{
    Scrambled f;
    f.show();
    QApplication::setActiveWindow(&f);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QStringList seen { focusName(&f) };
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
        seen.append(focusName(&f));
    }
    // The option group is one stop; its options are reached with the arrow keys.
    QCOMPARE(seen,
        (QStringList { u"Left"_s, u"Right"_s, u"Tick"_s, u"First"_s, u"Bottom"_s, u"Left"_s }));
}

void tst_Keyboard::arrowsMoveWithinAnOptionGroup()
{
    ActiveWindow window(6);
    Form *f = window.form;
    auto *first = child<QRadioButton>(f, u"Option1");
    QCOMPARE(f->focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(first->isChecked());
    QTest::keyClick(first, Qt::Key_Down);
    QCOMPARE(focusName(f), u"Option2"_s);
    QVERIFY(child<QRadioButton>(f, u"Option2")->isChecked());
    QVERIFY(!first->isChecked());
    QTest::keyClick(f->focusWidget(), Qt::Key_Down);
    QTest::keyClick(f->focusWidget(), Qt::Key_Down); // the last option keeps the focus in its frame
    QCOMPARE(focusName(f), u"Option3"_s);
    QTest::keyClick(f->focusWidget(), Qt::Key_Up);
    QCOMPARE(focusName(f), u"Option2"_s);
    QVERIFY(child<QRadioButton>(f, u"Option2")->isChecked());
    // The other questions keep their answers; Tab leaves for the next question.
    QVERIFY(!child<QRadioButton>(f, u"Option10")->isChecked());
    QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(f), u"Option10"_s);
}

void tst_Keyboard::spaceAndEnterPressTheFocusedButton_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shown");
    QTest::addRow("Form1 Space on Калькулятор") << 1 << u"Command3"_s << int(Qt::Key_Space) << 3;
    QTest::addRow("Form1 Return on Тест") << 1 << u"Command6"_s << int(Qt::Key_Return) << 6;
    QTest::addRow("Form4 keypad Enter on Меню") << 4 << u"Command3"_s << int(Qt::Key_Enter) << 1;
    QTest::addRow("Form5 Space on Меню") << 5 << u"Command1"_s << int(Qt::Key_Space) << 1;
}

void tst_Keyboard::spaceAndEnterPressTheFocusedButton()
{
    QFETCH(int, form);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, shown);
    ActiveWindow window(form);
    Form *f = window.form;
    auto *b = child<QPushButton>(f, button);
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(window.windows.shown(), window.windows.form(shown));
}

void tst_Keyboard::menusOpenWithF10AndAlt_data()
{
    addRowPerWindow(2);
}

void tst_Keyboard::menusOpenWithF10AndAlt()
{
    QFETCH(int, form);
    ActiveWindow window(form);
    Form *f = window.form;
    const QList<QAction *> bar = f->menuBar()->actions();
    QWidget *focused = f->focusWidget();
    QVERIFY(focused);

    QTest::keyClick(focused, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), bar[0]->menu());
    QTest::keyClick(bar[0]->menu(), Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), bar[1]->menu());
    QTest::keyClick(bar[1]->menu(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(f->menuBar(), Qt::Key_Escape);

    // Alt pressed and released alone leaves the menus alone: the focus stays, and what is typed
    // next goes where it went before.
    focused = f->focusWidget();
    QTest::keyPress(focused, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused, Qt::Key_Alt);
    QVERIFY(!f->menuBar()->activeAction());
    QCOMPARE(f->focusWidget(), focused);
    QVERIFY(!f->menuBar()->hasFocus());

    // F10 again, and Down: the menu marks its first item, the return to the main window.
    QTest::keyClick(focused, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), bar[0]->menu());
    QVERIFY(bar[0]->menu()->activeAction());
    QCOMPARE(bar[0]->menu()->activeAction()->objectName(), u"mnu1"_s);
    QTest::keyClick(bar[0]->menu(), Qt::Key_Return);
    QTRY_COMPARE(window.windows.shown(), window.windows.form(1));
}

// One key as the window system reports it: its code, its modifiers and the text it types.
struct Key
{
    Qt::Key code;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
using Keys = QList<Key>;
Q_DECLARE_METATYPE(Keys)

void tst_Keyboard::keysTypedIntoANumberBox_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("typed");
    const auto digit = [](char c) {
        return Key { Qt::Key(Qt::Key_0 + (c - '0')), Qt::NoModifier, QString(QChar(c)) };
    };
    const auto pad = [](char c) {
        return Key { Qt::Key(Qt::Key_0 + (c - '0')), Qt::KeypadModifier, QString(QChar(c)) };
    };
    // The keypad's decimal key: "," under the Russian layout (KP_Separator), "." under the Latin
    // one (KP_Decimal), the Arabic separator under some layouts.
    const Key padComma { Qt::Key_Comma, Qt::KeypadModifier, u","_s };
    const Key padPoint { Qt::Key_Period, Qt::KeypadModifier, u"."_s };
    const Key padArabic { Qt::Key_Period, Qt::KeypadModifier, u"\u066B"_s };
    const Key rowComma { Qt::Key_Comma, Qt::NoModifier, u","_s };
    const Key rowPoint { Qt::Key_Period, Qt::NoModifier, u"."_s };
    const Key alt { Qt::Key_Alt, Qt::AltModifier, {} };
    QTest::addRow("keypad comma, calculator")
        << 3 << u"Text1"_s << Keys { pad('1'), padComma, pad('5') } << u"1.5"_s;
    QTest::addRow("keypad point, calculator")
        << 3 << u"Text2"_s << Keys { pad('1'), padPoint, pad('5') } << u"1.5"_s;
    QTest::addRow("keypad Arabic separator, calculator")
        << 3 << u"Text4"_s << Keys { pad('2'), padArabic, pad('5') } << u"2.5"_s;
    QTest::addRow("keypad comma, quantity")
        << 4 << u"Text1"_s << Keys { pad('0'), padComma, pad('5') } << u"0.5"_s;
    QTest::addRow("keypad comma, birth date")
        << 5 << u"Text1"_s
        << Keys { pad('0'), pad('1'), padComma, pad('0'), pad('2'), padComma, pad('2'), pad('0'),
               pad('0'), pad('0') }
        << u"01.02.2000"_s;
    // The main rows type what they type.
    QTest::addRow("main row comma and point")
        << 3 << u"Text1"_s << Keys { digit('1'), rowComma, digit('5'), rowPoint } << u"1,5."_s;
    // Alt with a letter types nothing, with Shift too, in either layout; Ctrl+Alt (the AltGr of
    // some keyboards) still types.
    QTest::addRow("Alt+letter") << 3 << u"Text1"_s
                                << Keys { digit('1'), { Qt::Key_A, Qt::AltModifier, u"ф"_s },
                                       { Qt::Key_F, Qt::AltModifier, u"f"_s },
                                       { Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, u"F"_s },
                                       { Qt::Key_2, Qt::AltModifier, u"2"_s }, digit('2') }
                                << u"12"_s;
    QTest::addRow("AltGr") << 3 << u"Text1"_s
                           << Keys { digit('1'),
                                  { Qt::Key_E, Qt::AltModifier | Qt::ControlModifier, u"€"_s } }
                           << u"1€"_s;
    // Alt alone between digits loses none of them.
    QTest::addRow("Alt alone") << 3 << u"Text1"_s
                               << Keys { digit('1'), alt, digit('2'), digit('3') } << u"123"_s;
    QTest::addRow("Alt alone, birth date")
        << 5 << u"Text1"_s << Keys { digit('1'), alt, digit('2'), alt, alt, digit('3') }
        << u"123"_s;
}

void tst_Keyboard::keysTypedIntoANumberBox()
{
    QFETCH(int, form);
    QFETCH(QString, box);
    QFETCH(Keys, keys);
    QFETCH(QString, typed);
    ActiveWindow window(form);
    Form *f = window.form;
    auto *edit = child<QLineEdit>(f, box);
    edit->setFocus(Qt::TabFocusReason);
    edit->clear();
    for (const Key &k : keys) {
        // Each key goes to the control that has the focus then, as the window system sends it.
        QWidget *to = QApplication::focusWidget();
        QVERIFY(to);
        QTest::sendKeyEvent(QTest::Press, to, k.code, k.text, k.modifiers);
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), k.code, k.text,
            k.code == Qt::Key_Alt ? Qt::NoModifier : k.modifiers);
    }
    QCOMPARE(edit->text(), typed);
    QCOMPARE(QApplication::focusWidget(), edit);
    if (f->menuBar())
        QVERIFY(!f->menuBar()->activeAction());
}

// What the keypad types is what the calculator reads: 1,5 + 1 on the keypad under the Russian
// layout makes 2.5, not 2.
void tst_Keyboard::keypadDecimalComputes()
{
    ActiveWindow window(3);
    Form *f = window.form;
    auto *first = child<QLineEdit>(f, u"Text1");
    QTest::keyClick(first, Qt::Key_1, Qt::KeypadModifier);
    QTest::sendKeyEvent(QTest::Click, first, Qt::Key_Comma, u","_s, Qt::KeypadModifier);
    QTest::keyClick(first, Qt::Key_5, Qt::KeypadModifier);
    QTest::keyClicks(child<QLineEdit>(f, u"Text2"), u"1"_s);
    child<QPushButton>(f, u"Command3")->click();
    QCOMPARE(first->text(), u"1.5"_s);
    QCOMPARE(child<QLabel>(f, u"LbResult")->text(), u"2,5"_s);
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
