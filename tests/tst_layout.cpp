// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' layouts: sizes, names, places, colours, fonts, and captions that fit.
#include "platform/window/controls.h"
#include "shell/windowset.h"
#include "testutil.h"
#include "testwindows.h"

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
    void spots_data();
    void spots();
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
    addRowPerWindow(1);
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

// A few controls of every window, each row as the window's layout line gives it: the twips are
// relative to the control's frame, a line's give its two end points. Frames, boxes and buttons
// show the caption; labels and boxes take their border and alignment from the extras.
void tst_Layout::spots_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<Extras>("extras");
    auto row = [](int form, const QString &name, const QString &caption, QRect twips,
                   Extras extras = Plain) {
        QTest::addRow("Form%d %s", form, qPrintable(name))
            << form << name << caption << twips << extras;
    };
    row(1, u"Command2"_s, u"Счастливая 7"_s, { 3720, 240, 2535, 495 });
    row(1, u"Command5"_s, u"Ваш календарь"_s, { 3720, 2400, 2535, 495 });
    row(1, u"Command1"_s, u"Выход"_s, { 6720, 3720, 975, 615 }, Bold);
    row(1, u"Label2"_s, u"Тивалена"_s, { 480, 4080, 2415, 375 }, Centred);

    row(2, u"Label2"_s,
        u"Правила игры: если после старта в одном из окон появилась цифра 7, то вы выигрываете и "
        "появляется картинка."_s,
        { 240, 120, 4935, 495 });
    row(2, u"Image1"_s, QString(), { 240, 1080, 3060, 2310 }, Border);
    row(2, u"Command3"_s, u"Старт"_s, { 3840, 1440, 1575, 855 });
    row(2, u"Label5"_s, QString(), { 2640, 3600, 615, 495 }, Border);

    row(3, u"Text1"_s, QString(), { 360, 360, 855, 615 });
    row(3, u"Text11"_s, QString(), { 1920, 3600, 855, 615 });
    row(3, u"LbResult"_s, QString(), { 3600, 360, 975, 615 }, Border);
    row(3, u"LbResult4"_s, QString(), { 3600, 3600, 975, 615 }, Border);
    row(3, u"Command3"_s, u"Сложить"_s, { 4920, 360, 1575, 615 });
    row(3, u"Command6"_s, u"Разделить"_s, { 4920, 3600, 1575, 615 });

    row(4, u"Check6, taller"_s, u"Черная карта"_s, { 360, 3720, 1455, 375 });
    row(4, u"Check7"_s, u"Картошка"_s, { 4200, 1320, 1215, 255 });
    row(4, u"Label13"_s, u"20"_s, { 6600, 3720, 735, 255 });
    row(4, u"Label15"_s, u"Кол-во и цена"_s, { 2280, 840, 1455, 375 }, Centred);
    row(4, u"Command1"_s, u"Заказ сделан!"_s, { 3960, 4920, 1575, 375 });

    row(5, u"Label1"_s, u"Введите дату рождения в формате Д.М.Г"_s, { 240, 120, 2535, 735 },
        Bold | Centred);
    row(5, u"Text1"_s, QString(), { 120, 1320, 2655, 615 }, Bold | Centred);
    row(5, u"Frame1"_s, u"Сегодня"_s, { 3120, 840, 3015, 1695 }, Bold);
    row(5, u"Label6"_s, u"Количество прожитых"_s, { 6600, 120, 2535, 255 }, Bold);
    row(5, u"Command5"_s, u"С"_s, { 8760, 2400, 495, 495 }, Bold);

    row(6, u"Label1"_s, u"В каком слове произнисится мягкий глухой шипящий согласный?"_s,
        { 960, 0, 3855, 615 }, Border);
    row(6, u"Label5"_s, u"Шейный отдел позвоночника млекопитающих состоит из:"_s,
        { 5280, 2640, 3855, 615 }, Border);
    row(6, u"Frame3"_s, QString(), { 2040, 6000, 2055, 1575 });
    row(6, u"Option5"_s, u"фенОмен"_s, { 240, 720, 1575, 255 });
    row(6, u"Option16"_s, u"2 камер"_s, { 240, 240, 1575, 315 });
    row(6, u"Command1"_s, u"Готово"_s, { 4320, 7680, 1575, 495 }, Bold);
    row(6, u"Line1"_s, QString(), QRect(QPoint(5040, 0), QPoint(5040, 7560)));
}

void tst_Layout::spots()
{
    QFETCH(int, form);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(Extras, extras);
    MessageRecorder messages;
    set.goTo(form);
    // A row's name may say more after a comma.
    auto *w = child<QWidget>(set.form(form), name.section(u',', 0, 0));
    if (auto *l = qobject_cast<Line *>(w)) {
        QCOMPARE(l->from(), (TwipPoint { twips.left(), twips.top() }).toPixels());
        QCOMPARE(l->to(), (TwipPoint { twips.right(), twips.bottom() }).toPixels());
        return;
    }
    QCOMPARE(w->geometry(),
        (TwipRect { twips.x(), twips.y(), twips.width(), twips.height() }).toPixels());
    QCOMPARE(w->font().bold(), bool(extras & Bold));
    const Qt::Alignment aligned = extras & Centred ? Qt::AlignHCenter : Qt::AlignLeft;
    if (auto *image = qobject_cast<Image *>(w)) {
        QCOMPARE(image->frameShape(), extras & Border ? QFrame::Box : QFrame::NoFrame);
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        QCOMPARE(l->text(), caption);
        QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, aligned);
        QCOMPARE(l->frameShape(), extras & Border ? QFrame::Box : QFrame::NoFrame);
        if (extras & Border)
            QCOMPARE(QColor(l->grab().toImage().pixel(0, l->height() / 2)), QColor(Qt::black));
    } else if (auto *text = qobject_cast<QLineEdit *>(w)) {
        QCOMPARE(text->text(), caption);
        QCOMPARE(text->alignment() & Qt::AlignHorizontal_Mask, aligned);
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        QCOMPARE(g->title(), caption);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        QCOMPARE(b->text(), caption);
    }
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
