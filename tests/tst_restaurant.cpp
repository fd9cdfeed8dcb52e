// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The restaurant's order form: bills of ticked items, rounding, totals out of range, prices read
// anew.
#include "platform/window/controls.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform;

namespace {

// One item of an order: its number (1 to 12), the quantity typed, and whether it is ticked.
struct Entry
{
    int item;
    QString quantity;
    bool ticked = true;
};
using Order = QList<Entry>;

const QString outOfRange = u"Сумма заказа вне допустимого диапазона: от -32768 до 32767 руб."_s;

QString announcement(const QString &sum)
{
    return u"Вы сделали заказ на "_s + sum + u" руб! Спасибо за покупку, приходите ещё!!!"_s;
}

// The restaurant window, opened the way a user opens it, and its items by number.
struct Restaurant
{
    Restaurant()
    {
        windows.start();
        windows.goTo(4);
        form = windows.form(4);
    }

    QCheckBox *check(int item) const { return child<QCheckBox>(form, u"Check%1"_s.arg(item)); }
    QLineEdit *quantity(int item) const { return child<QLineEdit>(form, u"Text%1"_s.arg(item)); }
    QLabel *price(int item) const { return child<QLabel>(form, u"Label%1"_s.arg(item + 1)); }
    QLabel *bill() const { return child<QLabel>(form, u"Label14"); }

    void enter(const Order &order) const
    {
        for (const Entry &e : order) {
            check(e.item)->setChecked(e.ticked);
            quantity(e.item)->setText(e.quantity);
        }
    }
    // Presses "Заказ сделан!".
    void order() const { child<QPushButton>(form, u"Command1")->click(); }

    MessageRecorder messages;
    WindowSet windows;
    Form *form = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Order)

class tst_Restaurant : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void startsWithNothingOrdered();
    void orders_data();
    void orders();
    void eachItemAlone_data();
    void eachItemAlone();
    void totalOutOfRange_data();
    void totalOutOfRange();
    void priceIsReadFromItsLabelAtEveryOrder();
    void longestBillFitsItsLabel();
};

void tst_Restaurant::startsWithNothingOrdered()
{
    Restaurant r;
    for (int item = 1; item <= 12; ++item) {
        QVERIFY(!r.check(item)->isChecked());
        QVERIFY(r.quantity(item)->text().isEmpty());
    }
    QVERIFY(r.bill()->text().isEmpty());
}

void tst_Restaurant::orders_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<QString>("sum");
    // Prices: Экспрессо 27, Капучино 23, Американо 33, Буше 26, Наполеон 35, Колечко 20.
    QTest::addRow("nothing ticked") << Order {} << u"0"_s;
    QTest::addRow("quantities typed, nothing ticked")
        << Order { { 1, u"3"_s, false }, { 8, u"2"_s, false } } << u"0"_s;
    QTest::addRow("Экспрессо and Буше once each")
        << Order { { 1, u"1"_s }, { 8, u"1"_s } } << u"53"_s;
    QTest::addRow("ticked with an empty quantity") << Order { { 1, u""_s } } << u"0"_s;
    QTest::addRow("ticked with a word for quantity") << Order { { 1, u"две"_s } } << u"0"_s;
    QTest::addRow("empty and non-numeric add nothing to the rest")
        << Order { { 1, u""_s }, { 2, u"x5"_s }, { 8, u"1"_s } } << u"26"_s;
    QTest::addRow("an unticked item adds nothing whatever its quantity")
        << Order { { 1, u"1"_s }, { 10, u"100"_s, false } } << u"27"_s;
    QTest::addRow("0.5 Экспрессо: 13.5 rounds to 14") << Order { { 1, u"0.5"_s } } << u"14"_s;
    QTest::addRow("0.5 Экспрессо, 0.5 Капучино: 14 + 11.5 rounds to 26")
        << Order { { 1, u"0.5"_s }, { 2, u"0.5"_s } } << u"26"_s;
    QTest::addRow("1.5 Экспрессо: 40.5 rounds to even 40") << Order { { 1, u"1.5"_s } } << u"40"_s;
    QTest::addRow("2,5 counts as 2") << Order { { 1, u"2,5"_s } } << u"54"_s;
    QTest::addRow("a negative quantity lowers the total")
        << Order { { 1, u"2"_s }, { 8, u"-1"_s } } << u"28"_s;
    QTest::addRow("a negative sum") << Order { { 1, u"-1"_s }, { 2, u"-2"_s } } << u"-73"_s;
    QTest::addRow("blanks inside and an exponent")
        << Order { { 3, u" 1 0"_s }, { 12, u"1E2"_s } } << u"2330"_s;
    QTest::addRow("every item once") << Order { { 1, u"1"_s }, { 2, u"1"_s }, { 3, u"1"_s },
        { 4, u"1"_s }, { 5, u"1"_s }, { 6, u"1"_s }, { 7, u"1"_s }, { 8, u"1"_s }, { 9, u"1"_s },
        { 10, u"1"_s }, { 11, u"1"_s }, { 12, u"1"_s } }
                                     << u"307"_s;
    QTest::addRow("the largest total, 32767") << Order { { 12, u"1638.35"_s } } << u"32767"_s;
    QTest::addRow("the smallest total, -32768") << Order { { 12, u"-1638.4"_s } } << u"-32768"_s;
    QTest::addRow("back into range before it is left")
        << Order { { 1, u"1000"_s }, { 7, u"-1000"_s } } << u"12000"_s;
}

void tst_Restaurant::orders()
{
    QFETCH(Order, order);
    QFETCH(QString, sum);
    Restaurant r;
    r.enter(order);
    r.order();
    QCOMPARE(r.bill()->text(), announcement(sum));
    // The total starts from 0 again: a second press announces the same sum.
    r.order();
    QCOMPARE(r.bill()->text(), announcement(sum));
    QCOMPARE(r.messages.count(), 0);
    for (const Entry &e : order) {
        QCOMPARE(r.check(e.item)->isChecked(), e.ticked);
        QCOMPARE(r.quantity(e.item)->text(), e.quantity);
    }
}

void tst_Restaurant::eachItemAlone_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    const char16_t *const names[]
        = { u"Экспрессо", u"Капучино", u"Американо", u"Nescaffe", u"Жоккей", u"Черная карта",
              u"Картошка", u"Буше", u"Корзиночка", u"Наполеон", u"Ромашка", u"Колечко" };
    const char16_t *const prices[]
        = { u"27", u"23", u"33", u"25", u"28", u"30", u"15", u"26", u"23", u"35", u"22", u"20" };
    for (int i = 0; i < 12; ++i)
        QTest::addRow("item %d", i + 1)
            << i + 1 << QString::fromUtf16(names[i]) << QString::fromUtf16(prices[i]);
}

void tst_Restaurant::eachItemAlone()
{
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, price);
    Restaurant r;
    QCOMPARE(r.check(item)->text(), name);
    QCOMPARE(r.price(item)->text(), price);
    // Quantities on the other items show that only this item's box and price count.
    for (int other = 1; other <= 12; ++other)
        r.quantity(other)->setText(u"100"_s);
    r.enter({ { item, u"3"_s } });
    r.order();
    QCOMPARE(r.bill()->text(), announcement(QString::number(3 * price.toInt())));
}

void tst_Restaurant::totalOutOfRange_data()
{
    QTest::addColumn<Order>("order");
    QTest::addRow("2000 Экспрессо") << Order { { 1, u"2000"_s } };
    QTest::addRow("just above 32767") << Order { { 12, u"1638.4"_s } };
    QTest::addRow("just below -32768") << Order { { 12, u"-1638.45"_s } };
    QTest::addRow("left at the second item, after a part of the order")
        << Order { { 1, u"1"_s }, { 2, u"2000"_s } };
    QTest::addRow("left on the way, back in range at the end")
        << Order { { 1, u"2000"_s }, { 2, u"-2000"_s } };
    QTest::addRow("a quantity too large for a number") << Order { { 1, u"1E400"_s } };
    QTest::addRow("a quantity too small for a number") << Order { { 8, u"-1E400"_s } };
}

void tst_Restaurant::totalOutOfRange()
{
    QFETCH(Order, order);
    Restaurant r;
    r.enter({ { 10, u"1"_s } });
    r.order();
    const QString before = r.bill()->text();
    r.check(10)->setChecked(false);

    r.enter(order);
    r.order();
    QCOMPARE(r.messages.count(), 1);
    QCOMPARE(r.messages.last().prompt, outOfRange);
    QCOMPARE(r.messages.last().title, u"Ресторан \"Атлантида\""_s);
    QCOMPARE(r.messages.last().icon, MsgIcon::Error);
    QCOMPARE(r.messages.last().over, r.form);
    QCOMPARE(r.bill()->text(), before);
    for (const Entry &e : order) {
        QCOMPARE(r.check(e.item)->isChecked(), e.ticked);
        QCOMPARE(r.quantity(e.item)->text(), e.quantity);
    }

    // The next order starts from 0, not from what was added before the total left the range.
    for (const Entry &e : order)
        r.check(e.item)->setChecked(false);
    r.enter({ { 2, u"1"_s } });
    r.order();
    QCOMPARE(r.bill()->text(), announcement(u"23"_s));
    QCOMPARE(r.messages.count(), 1);
}

void tst_Restaurant::priceIsReadFromItsLabelAtEveryOrder()
{
    Restaurant r;
    r.enter({ { 1, u"2"_s } });
    r.order();
    QCOMPARE(r.bill()->text(), announcement(u"54"_s));
    r.price(1)->setText(u"30 руб."_s);
    r.order();
    QCOMPARE(r.bill()->text(), announcement(u"60"_s));
}

void tst_Restaurant::longestBillFitsItsLabel()
{
    Restaurant r;
    r.enter({ { 12, u"-1638.4"_s } });
    r.order();
    QLabel *bill = r.bill();
    QCOMPARE(bill->text(), announcement(u"-32768"_s));
    const QRect box = bill->contentsRect();
    const QRect needed
        = QFontMetrics(bill->font())
              .boundingRect(box, int(bill->alignment()) | Qt::TextWordWrap, bill->text());
    QVERIFY2(box.contains(needed),
        qPrintable(u"needs %1x%2, has %3x%4"_s.arg(needed.width())
                       .arg(needed.height())
                       .arg(box.width())
                       .arg(box.height())));
}

QTEST_MAIN(tst_Restaurant)
#include "tst_restaurant.moc"
