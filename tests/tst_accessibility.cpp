// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads through Qt's accessibility interfaces: captions as names, the words of
// text boxes and result labels, results announced, message boxes as alerts.
#include "platform/seams/clock.h"
#include "platform/seams/random.h"
#include "platform/seams/timer.h"
#include "platform/window/announce.h"
#include "platform/window/controls.h"
#include "platform/window/messages.h"
#include "shell/windowset.h"
#include "testutil.h"
#include "testwindows.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace platform;

namespace {

QAccessibleInterface *accessibleOf(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return iface;
}

// The caption a sighted user reads on the control, or a null text where it has none.
QString caption(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w); l && !qobject_cast<Image *>(w))
        return l->text();
    return {};
}

QAccessible::Role expectedRole(QWidget *w)
{
    if (qobject_cast<QPushButton *>(w))
        return QAccessible::Button;
    if (qobject_cast<QCheckBox *>(w))
        return QAccessible::CheckBox;
    if (qobject_cast<QRadioButton *>(w))
        return QAccessible::RadioButton;
    if (qobject_cast<QLineEdit *>(w))
        return QAccessible::EditableText;
    if (qobject_cast<Image *>(w))
        return QAccessible::Graphic;
    if (qobject_cast<QLabel *>(w))
        return QAccessible::StaticText;
    if (qobject_cast<QGroupBox *>(w))
        return QAccessible::Grouping;
    return QAccessible::NoRole;
}

// What a screen reader is told to speak in one scope: the name of each notification that
// appears, read through its accessible interface, in order.
class AnnouncementSpy : public QObject
{
public:
    AnnouncementSpy() { qApp->installEventFilter(this); }
    QStringList announced;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && watched == announcementOf(static_cast<QWidget *>(watched)->window())) {
            QAccessibleInterface *iface = accessibleOf(watched);
            if (iface->role() == QAccessible::Notification)
                announced.append(iface->text(QAccessible::Name));
        }
        return false;
    }
};

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void controlsAreReadByTheirCaptions_data();
    void controlsAreReadByTheirCaptions();
    void wordsOfTheirOwn_data();
    void wordsOfTheirOwn();
    void resultIsReadAsItsTextWithItsDescription();
    void resultIsAnnounced_data();
    void resultIsAnnounced();
    void announcementLeavesFocusAndLookAlone();
    void optionsAreGroupedUnderTheirQuestion();
    void messageBoxIsAnAlertWithTitleAndText_data();
    void messageBoxIsAnAlertWithTitleAndText();
};

void tst_Accessibility::controlsAreReadByTheirCaptions_data()
{
    addRowPerWindow(1);
}

void tst_Accessibility::controlsAreReadByTheirCaptions()
{
    QFETCH(int, form);
    OpenWindow window(form);
    Form *f = window.form;
    QCOMPARE(accessibleOf(f)->text(QAccessible::Name), f->windowTitle());
    for (QWidget *w : controlsOf(f->client())) {
        const QString name = w->objectName();
        QAccessibleInterface *iface = accessibleOf(w);
        if (expectedRole(w) != QAccessible::NoRole)
            QVERIFY2(iface->role() == expectedRole(w), qPrintable(name + u": role"_s));
        if (qobject_cast<QLineEdit *>(w)) {
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(),
                qPrintable(name + u": a text box says what it holds"_s));
            continue;
        }
        const QString text = caption(w);
        if (text.isNull())
            continue;
        // An accessible name of its own would hide the caption, or a result, from the reader.
        QVERIFY2(w->accessibleName().isEmpty(), qPrintable(name + u" has a name of its own"_s));
        QCOMPARE(iface->text(QAccessible::Name), text);
    }
}

void tst_Accessibility::wordsOfTheirOwn_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name"); // null: the caption or text is the name
    QTest::addColumn<QString>("description");
    QTest::addRow("Form2 Label3") << 2 << u"Label3"_s << QString() << u"Первая цифра"_s;
    QTest::addRow("Form2 Label4") << 2 << u"Label4"_s << QString() << u"Вторая цифра"_s;
    QTest::addRow("Form2 Label5") << 2 << u"Label5"_s << QString() << u"Третья цифра"_s;
    QTest::addRow("Form1 Image1") << 1 << u"Image1"_s << u"Фотография: лесная тропа"_s << QString();
    QTest::addRow("Form2 Image1") << 2 << u"Image1"_s << u"Приз: розовые тюльпаны"_s << QString();
    QTest::addRow("Form3 Text1") << 3 << u"Text1"_s << u"Сложение: первое число"_s << QString();
    QTest::addRow("Form3 Text5") << 3 << u"Text5"_s << u"Вычитание: второе число"_s << QString();
    QTest::addRow("Form3 Text7") << 3 << u"Text7"_s << u"Умножение: первое число"_s << QString();
    QTest::addRow("Form3 Text11") << 3 << u"Text11"_s << u"Деление: второе число"_s << QString();
    QTest::addRow("Form3 LbResult") << 3 << u"LbResult"_s << QString() << u"Результат сложения"_s;
    QTest::addRow("Form3 LbResult2")
        << 3 << u"LbResult2"_s << QString() << u"Результат вычитания"_s;
    QTest::addRow("Form3 LbResult3")
        << 3 << u"LbResult3"_s << QString() << u"Результат умножения"_s;
    QTest::addRow("Form3 LbResult4") << 3 << u"LbResult4"_s << QString() << u"Результат деления"_s;
    QTest::addRow("Form4 Text1") << 4 << u"Text1"_s << u"Количество"_s << u"Экспрессо"_s;
    QTest::addRow("Form4 Text12") << 4 << u"Text12"_s << u"Количество"_s << u"Колечко"_s;
    QTest::addRow("Form4 Label2") << 4 << u"Label2"_s << QString() << u"Цена, руб."_s;
    QTest::addRow("Form4 Label13") << 4 << u"Label13"_s << QString() << u"Цена, руб."_s;
    QTest::addRow("Form4 Label14") << 4 << u"Label14"_s << QString() << u"Сумма заказа"_s;
    QTest::addRow("Form5 Text1") << 5 << u"Text1"_s << u"Дата рождения"_s << QString();
    QTest::addRow("Form5 Text2") << 5 << u"Text2"_s << u"Количество прожитых"_s << QString();
    QTest::addRow("Form5 Label2") << 5 << u"Label2"_s << QString() << u"День"_s;
    QTest::addRow("Form5 Label5") << 5 << u"Label5"_s << QString() << u"День недели"_s;
    QTest::addRow("Form5 Command3") << 5 << u"Command3"_s << QString() << u"месяцев"_s;
    QTest::addRow("Form5 Command4") << 5 << u"Command4"_s << QString() << u"дней"_s;
    QTest::addRow("Form5 Command5") << 5 << u"Command5"_s << QString() << u"секунд"_s;
}

void tst_Accessibility::wordsOfTheirOwn()
{
    QFETCH(int, form);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    OpenWindow window(form);
    auto *w = child<QWidget>(window.form, control);
    QAccessibleInterface *iface = accessibleOf(w);
    QCOMPARE(iface->text(QAccessible::Name), name.isNull() ? caption(w) : name);
    QCOMPARE(iface->text(QAccessible::Description), description.isNull() ? u""_s : description);
}

void tst_Accessibility::resultIsReadAsItsTextWithItsDescription()
{
    OpenWindow calculator(3);
    Form *f = calculator.form;
    addSevenAndTwo(f);
    QAccessibleInterface *result = accessibleOf(child<QLabel>(f, u"LbResult"));
    QCOMPARE(result->text(QAccessible::Name), u"9"_s);
    QCOMPARE(result->text(QAccessible::Description), u"Результат сложения"_s);
    QAccessibleInterface *first = accessibleOf(child<QLineEdit>(f, u"Text1"));
    QCOMPARE(first->text(QAccessible::Value), u"7"_s);
}

void tst_Accessibility::resultIsAnnounced_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("typed"); // box name, text, box name, text...
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QList<float>>("draw");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("messages");
    const QString bill = u"Вы сделали заказ на %1 руб! Спасибо за покупку, приходите ещё!!!"_s;
    QTest::addRow("Form3 7 + 2") << 3 << QStringList { u"Text1"_s, u"7"_s, u"Text2"_s, u"2"_s }
                                 << QStringList() << QList<float>() << u"Command3"_s
                                 << u"Результат сложения: 9"_s << 0;
    QTest::addRow("Form3 1 - 4") << 3 << QStringList { u"Text4"_s, u"1"_s, u"Text5"_s, u"4"_s }
                                 << QStringList() << QList<float>() << u"Command4"_s
                                 << u"Результат вычитания: -3"_s << 0;
    QTest::addRow("Form3 empty times empty")
        << 3 << QStringList() << QStringList() << QList<float>() << u"Command5"_s
        << u"Результат умножения: 0"_s << 0;
    QTest::addRow("Form3 1 / 4") << 3 << QStringList { u"Text10"_s, u"1"_s, u"Text11"_s, u"4"_s }
                                 << QStringList() << QList<float>() << u"Command6"_s
                                 << u"Результат деления: 0,25"_s << 0;
    // A failed row keeps its last result and says why in its box, which is spoken as an alert.
    QTest::addRow("Form3 1 / 0 says nothing more")
        << 3 << QStringList { u"Text10"_s, u"1"_s, u"Text11"_s, u"0"_s } << QStringList()
        << QList<float>() << u"Command6"_s << QString() << 1;
    QTest::addRow("Form2 won") << 2 << QStringList() << QStringList()
                               << QList<float> { 0.75f, 0.10f, 0.99f } << u"Command3"_s
                               << u"7 1 9. Приз: розовые тюльпаны"_s << 0;
    QTest::addRow("Form2 lost") << 2 << QStringList() << QStringList()
                                << QList<float> { 0.05f, 0.25f, 0.95f } << u"Command3"_s
                                << u"0 2 9"_s << 1;
    QTest::addRow("Form4 nothing ticked") << 4 << QStringList() << QStringList() << QList<float>()
                                          << u"Command1"_s << bill.arg(0) << 0;
    QTest::addRow("Form4 Экспрессо and Буше")
        << 4 << QStringList { u"Text1"_s, u"1"_s, u"Text8"_s, u"1"_s }
        << QStringList { u"Check1"_s, u"Check8"_s } << QList<float>() << u"Command1"_s
        << bill.arg(53) << 0;
    QTest::addRow("Form5 months") << 5 << QStringList { u"Text1"_s, u"31.01.2024"_s }
                                  << QStringList() << QList<float>() << u"Command3"_s
                                  << u"Количество прожитых месяцев: 1"_s << 0;
    QTest::addRow("Form5 days") << 5 << QStringList { u"Text1"_s, u"31.01.2024"_s } << QStringList()
                                << QList<float>() << u"Command4"_s
                                << u"Количество прожитых дней: 1"_s << 0;
    QTest::addRow("Form5 seconds")
        << 5 << QStringList { u"Text1"_s, u"31.01.2024"_s } << QStringList() << QList<float>()
        << u"Command5"_s << u"Количество прожитых секунд: 86400"_s << 0;
    QTest::addRow("Form5 no date says nothing more")
        << 5 << QStringList { u"Text1"_s, u"вчера"_s } << QStringList() << QList<float>()
        << u"Command4"_s << QString() << 1;
}

// Each press that computes something is spoken once, with its result, as a notification.
void tst_Accessibility::resultIsAnnounced()
{
    QFETCH(int, form);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, ticked);
    QFETCH(QList<float>, draw);
    QFETCH(QString, button);
    QFETCH(QString, spoken);
    QFETCH(int, messages);
    MessageRecorder recorder;
    ClockOverride at(QDate(2024, 2, 1));
    RandomSequence sequence(draw);
    WindowSet windows;
    windows.goTo(form);
    Form *f = windows.form(form);
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        child<QLineEdit>(f, typed[i])->setText(typed[i + 1]);
    for (const QString &box : ticked)
        child<QCheckBox>(f, box)->setChecked(true);
    AnnouncementSpy spy;
    child<QPushButton>(f, button)->click();
    QCOMPARE(spy.announced, spoken.isNull() ? QStringList() : QStringList { spoken });
    QCOMPARE(recorder.count(), messages);
}

void tst_Accessibility::announcementLeavesFocusAndLookAlone()
{
    OpenWindow restaurant(4);
    Form *f = restaurant.form;
    auto *order = child<QPushButton>(f, u"Command1");
    order->setFocus();
    const QImage before = f->grab().toImage();
    AnnouncementSpy spy;
    order->click();
    order->click();
    // The same bill twice is spoken twice: the notification appears anew at every press.
    QCOMPARE(spy.announced.size(), 2);
    QCOMPARE(spy.announced.first(), spy.announced.last());
    QWidget *notification = announcementOf(f);
    QVERIFY(notification);
    QCOMPARE(accessibleOf(notification)->role(), QAccessible::Notification);
    QCOMPARE(notification->focusPolicy(), Qt::NoFocus);
    QVERIFY(notification->size().isEmpty());
    QCOMPARE(f->focusWidget(), order);
    // Nothing of it is seen: only the bill label has changed.
    child<QLabel>(f, u"Label14")->clear();
    QCOMPARE(f->grab().toImage(), before);
}

void tst_Accessibility::optionsAreGroupedUnderTheirQuestion()
{
    OpenWindow quiz(6);
    Form *f = quiz.form;
    for (int n = 1; n <= 6; ++n) { // the six questions
        QAccessibleInterface *group = accessibleOf(child<QGroupBox>(f, u"Frame%1"_s.arg(n)));
        QCOMPARE(group->text(QAccessible::Name), child<QLabel>(f, u"Label%1"_s.arg(n))->text());
        QCOMPARE(group->childCount(), 3);
        QCOMPARE(group->child(0)->role(), QAccessible::RadioButton);
    }
}

void tst_Accessibility::messageBoxIsAnAlertWithTitleAndText_data()
{
    QTest::addColumn<int>("icon");
    QTest::addRow("no icon") << int(MsgIcon::None);
    QTest::addRow("error icon") << int(MsgIcon::Error);
}

void tst_Accessibility::messageBoxIsAnAlertWithTitleAndText()
{
    QFETCH(int, icon);
    QWidget window;
    window.show();
    QAccessible::Role role = QAccessible::NoRole;
    QString name, description;
    closeNextMessageBox(&window, [&](QMessageBox *box) {
        QVERIFY(box);
        QAccessibleInterface *iface = accessibleOf(box);
        role = iface->role();
        name = iface->text(QAccessible::Name);
        description = iface->text(QAccessible::Description);
    });
    showMessage(&window, u"Вы проиграли"_s, u"Результат игры"_s, MsgIcon(icon));
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, u"Результат игры"_s);
    QCOMPARE(description, u"Вы проиграли"_s);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
