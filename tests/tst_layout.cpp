// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' layouts: sizes, names, places, colours, fonts, and captions that fit.
#include "platform/controls.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOption>

using namespace platform;

namespace {

// Why the caption does not fit, or an empty text when it does.
QString captionProblem(QWidget *w)
{
    const QFontMetrics fm(w->font());
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().isEmpty())
            return {};
        const QRect box = l->contentsRect();
        const QRect needed
            = fm.boundingRect(box, int(l->alignment()) | Qt::TextWordWrap, l->text());
        if (needed.width() > box.width() || needed.height() > box.height())
            return u"label needs %1x%2, has %3x%4"_s.arg(needed.width())
                .arg(needed.height())
                .arg(box.width())
                .arg(box.height());
        return {};
    }
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        const int needed = fm.horizontalAdvance(b->text()) + 4;
        if (needed > b->width() || fm.height() > b->height())
            return u"button needs %1 px, has %2"_s.arg(needed).arg(b->width());
        return {};
    }
    if (auto *c = qobject_cast<QAbstractButton *>(w)) { // check boxes and option buttons
        QStyleOptionButton option;
        option.initFrom(c);
        option.text = c->text();
        const bool check = qobject_cast<QCheckBox *>(c);
        const QRect contents = c->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, c);
        const int needed = fm.horizontalAdvance(c->text());
        if (needed > contents.width() || fm.height() > c->height())
            return u"needs %1 px beside its indicator, has %2"_s.arg(needed).arg(contents.width());
        return {};
    }
    if (auto *g = qobject_cast<QGroupBox *>(w)) {
        const int needed = fm.horizontalAdvance(g->title()) + 16;
        if (!g->title().isEmpty() && needed > g->width())
            return u"frame caption needs %1 px, has %2"_s.arg(needed).arg(g->width());
    }
    return {};
}

// The controls with a colour of their own, window by window, as the windows' layouts give them
// (the navigation frame's buttons included).
struct Coloured
{
    int form;
    QRgb colour;
    QStringList names;
};
const Coloured coloured[] = {
    // clang-format off
    { 1, 0xFF0000, { u"Command2"_s } },
    { 1, 0x00FF00, { u"Command3"_s } },
    { 1, 0xFFC0FF, { u"Command4"_s } },
    { 1, 0x8080FF, { u"Command5"_s } },
    { 1, 0xFFFF00, { u"Command6"_s } },
    { 1, 0xFFFF80, { u"Command1"_s, u"Label1"_s, u"Label2"_s } },
    { 2, 0xFFFFC0, { u"Command1"_s, u"Command2"_s } },
    { 2, 0xFFC0C0, { u"Label2"_s, u"Command3"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s } },
    { 3, 0xFFFFC0, { u"Command1"_s, u"Command2"_s } },
    { 3, 0xC0FFC0, { u"Text1"_s, u"Text2"_s, u"LbResult"_s, u"Command3"_s,
                     u"Text4"_s, u"Text5"_s, u"LbResult2"_s, u"Command4"_s,
                     u"Text7"_s, u"Text8"_s, u"LbResult3"_s, u"Command5"_s,
                     u"Text10"_s, u"Text11"_s, u"LbResult4"_s, u"Command6"_s } },
    { 4, 0xFFFFFF, { u"Command2"_s } },
    { 4, 0xFFFFC0, { u"Label1"_s } },
    { 4, 0xFFFF80, { u"Label15"_s, u"Label16"_s } },
    { 4, 0xC0FFC0, { u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Check4"_s, u"Check5"_s, u"Check6"_s,
                     u"Check7"_s, u"Check8"_s, u"Check9"_s, u"Check10"_s, u"Check11"_s, u"Check12"_s } },
    { 4, 0xC0FFFF, { u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s, u"Label6"_s, u"Label7"_s,
                     u"Label8"_s, u"Label9"_s, u"Label10"_s, u"Label11"_s, u"Label12"_s, u"Label13"_s,
                     u"Label14"_s } },
    { 4, 0xFFE0C0, { u"Command1"_s } },
    { 5, 0xC0C0FF, { u"Command1"_s, u"Command2"_s, u"Text1"_s, u"Label2"_s, u"Label3"_s, u"Label4"_s,
                     u"Label5"_s, u"Text2"_s, u"Command3"_s, u"Command4"_s, u"Command5"_s } },
    { 5, 0x8080FF, { u"Label1"_s, u"Frame1"_s, u"Label6"_s, u"Label7"_s } },
    { 6, 0xFFFF80, { u"Command2"_s, u"Command3"_s, u"Label1"_s, u"Frame1"_s, u"Label2"_s, u"Frame2"_s,
                     u"Label3"_s, u"Frame3"_s, u"Label4"_s, u"Frame4"_s, u"Label5"_s, u"Frame5"_s,
                     u"Label6"_s, u"Frame6"_s, u"Command1"_s } },
    // clang-format on
};

// The colour that most of the area shows, and how much of the area shows it.
std::pair<QRgb, double> mostSeen(const QImage &shot, QRect area)
{
    QHash<QRgb, int> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++seen[shot.pixel(x, y) & RGB_MASK];
    QRgb most = 0;
    for (auto i = seen.cbegin(); i != seen.cend(); ++i)
        if (i.value() > seen.value(most))
            most = i.key();
    return { most, double(seen.value(most)) / (area.width() * area.height()) };
}

} // namespace

class tst_Layout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void controlsShowTheirColour_data();
    void controlsShowTheirColour();
    void mainWindowSpots_data();
    void mainWindowSpots();
    void photographFillsItsFrame();
    void missingControlFailsOneTestOnly();

private:
    WindowSet set;
};

void tst_Layout::windows_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRgb>("colour");
    QTest::addRow("Form1") << 1 << u"Вертилада"_s << QSize(533, 299) << qRgb(0xFF, 0xFF, 0x80);
    QTest::addRow("Form2") << 2 << u"Счастливая 7"_s << QSize(403, 316) << qRgb(0xFF, 0x80, 0x80);
    QTest::addRow("Form3") << 3 << u"Калькулятор"_s << QSize(519, 343) << qRgb(0x80, 0xFF, 0x80);
    QTest::addRow("Form4") << 4 << u"Ресторан \"Атлантида\""_s << QSize(625, 360)
                           << qRgb(0xFF, 0xC0, 0xFF);
    QTest::addRow("Form5") << 5 << u"Ваш календарь"_s << QSize(687, 264) << qRgb(0x80, 0x80, 0xFF);
    QTest::addRow("Form6") << 6 << u"Тест"_s << QSize(688, 551) << qRgb(0xFF, 0xFF, 0x00);
}

void tst_Layout::windows()
{
    QFETCH(int, form);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    QFETCH(QRgb, colour);
    MessageRecorder messages;
    set.goTo(form);
    Form *f = set.form(form);
    QCOMPARE(f->windowTitle(), title);
    QCOMPARE(f->client()->size(), client);
    QCOMPARE(f->client()->grab().toImage().pixel(client.width() - 2, client.height() - 2), colour);
    QVERIFY2(f->maximumSize().width() > client.width(), "the window stays sizable");
}

void tst_Layout::controls_data()
{
    QTest::addColumn<int>("form");
    for (int i = 1; i <= WindowSet::formCount; ++i)
        QTest::addRow("Form%d", i) << i;
}

void tst_Layout::controls()
{
    QFETCH(int, form);
    MessageRecorder messages;
    set.goTo(form);
    Form *f = set.form(form);
    QSet<QString> names;
    for (QWidget *w : controlsOf(f->client())) {
        const QString name = w->objectName();
        QVERIFY2(
            !name.isEmpty(), qPrintable(u"a %1 has no name"_s.arg(w->metaObject()->className())));
        QVERIFY2(!names.contains(name), qPrintable(name + u" is named twice"_s));
        names.insert(name);
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
            qPrintable(name + u" lies outside its window or frame"_s));
        const QString problem = captionProblem(w);
        QVERIFY2(problem.isEmpty(), qPrintable(name + u": "_s + problem));
    }
}

void tst_Layout::controlsShowTheirColour_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("colour");
    for (const Coloured &c : coloured)
        for (const QString &name : c.names)
            QTest::addRow("Form%d %s", c.form, qPrintable(name)) << c.form << name << c.colour;
}

// What the window shows inside the control, away from its border and its caption: a control
// grabbed alone would fill itself from its own palette whatever the window shows.
void tst_Layout::controlsShowTheirColour()
{
    QFETCH(int, form);
    QFETCH(QString, name);
    QFETCH(QRgb, colour);
    MessageRecorder messages;
    set.goTo(form);
    QWidget *client = set.form(form)->client();
    auto *w = child<QWidget>(client, name);
    const QRect inside = QRect(w->mapTo(client, QPoint(0, 0)), w->size()).adjusted(3, 3, -3, -3);
    const auto [shown, share] = mostSeen(client->grab().toImage(), inside);
    QVERIFY2(shown == colour,
        qPrintable(
            u"shows %1 on %2 % of its inside, its layout gives %3"_s.arg(QColor(shown).name())
                .arg(qRound(share * 100))
                .arg(QColor(colour).name())));
}

void tst_Layout::mainWindowSpots_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("bold");
    QTest::addRow("Command2") << u"Command2"_s << QRect(3720, 240, 2535, 495) << false;
    QTest::addRow("Command5") << u"Command5"_s << QRect(3720, 2400, 2535, 495) << false;
    QTest::addRow("Command1") << u"Command1"_s << QRect(6720, 3720, 975, 615) << true;
    QTest::addRow("Label2") << u"Label2"_s << QRect(480, 4080, 2415, 375) << false;
}

void tst_Layout::mainWindowSpots()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(bool, bold);
    set.goTo(1);
    auto *w = child<QWidget>(set.form(1), name);
    QCOMPARE(w->geometry(),
        (TwipRect { twips.x(), twips.y(), twips.width(), twips.height() }).toPixels());
    QCOMPARE(w->font().bold(), bold);
}

void tst_Layout::photographFillsItsFrame()
{
    set.goTo(1);
    auto *photo = child<Image>(set.form(1), u"Image1");
    QCOMPARE(photo->frameShape(), QFrame::Box);
    QCOMPARE(photo->pixmap().size(), photo->contentsRect().size());
    const QImage shot = photo->grab().toImage();
    QCOMPARE(shot.pixel(0, 0), qRgb(0, 0, 0));
    QVERIFY2(shot.pixel(84, 112) != qRgb(0xFF, 0xFF, 0x80), "the photograph is drawn");
}

// A control the tests ask for by a wrong name fails that one test, and the test program goes on.
void tst_Layout::missingControlFailsOneTestOnly()
{
    set.goTo(1);
    QEXPECT_FAIL("", "the main window has no Command9", Continue);
    QPushButton *missing = child<QPushButton>(set.form(1), u"Command9");
    missing->click();
    QVERIFY2(!missing->parent(), "a stand-in of no window");
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
