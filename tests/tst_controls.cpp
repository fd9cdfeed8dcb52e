// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls and the program's style: builders, colours, borders, frames, pictures, lines,
// labels and the bound of a text box.
#include "platform/window/controls.h"
#include "platform/window/fonts.h"
#include "platform/window/style.h"
#include "testutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>

#include <functional>
#include <memory>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

using namespace platform;

namespace {

QString cssBorder(BorderRule rule)
{
    return u"%1px solid %2"_s.arg(rule.width).arg(QColor::fromRgb(rule.colour).name());
}

// The style sheet that draws a coloured button by the program's border rules.
QString solidButtonSheet(QColor fill)
{
    using namespace solidButton;
    return uR"(QPushButton { background-color: %1; border: %2; }
QPushButton:focus { border: %3; }
QPushButton:pressed { background-color: %4; border: %5; }
QPushButton:disabled { color: %6; border: %7; })"_s.arg(fill.name(), cssBorder(normal),
        cssBorder(focused), fill.darker(pressedDarker).name(), cssBorder(pressed),
        QColor::fromRgb(disabledText).name(), cssBorder(disabled));
}

// The style sheet that draws a frame by the program's rules: the line runs through the middle
// of the caption's first line, and leaves the caption's place out where no fill covers it.
QString frameSheet(QColor fill, const QGroupBox *frame)
{
    using namespace frameLook;
    const int captionMiddle = frame->title().isEmpty() ? 0 : frame->fontMetrics().height() / 2;
    const QString background
        = fill.isValid() ? u"background-color: %1;"_s.arg(fill.name()) : QString();
    return uR"(QGroupBox { border: %1; margin-top: %2px; %3 background-clip: margin; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: %4px;
    padding: 0px %5px; %3 })"_s.arg(cssBorder(frameLook::line))
        .arg(captionMiddle)
        .arg(background)
        .arg(captionLeft)
        .arg(captionPadding);
}

// Two of one kind of control in one window, the first drawn by the program's style, the other
// as make builds it from the same arguments when drawn is false (a style sheet of the same
// rules, for example).
template <typename Control> struct Beside
{
    explicit Beside(const std::function<Control *(QWidget *, bool)> &make)
        : drawn(make(&window, true))
        , sheet(make(&window, false))
    {
        window.resize(400, 400);
        sheet->move(drawn->x(), drawn->geometry().bottom() + 16);
    }
    void show()
    {
        window.show();
        window.activateWindow();
    }

    QWidget window;
    Control *drawn;
    Control *sheet;
};

} // namespace

class tst_Controls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void optionButtonsExcludeEachOtherInsideTheirFrame();
    void controlsFillTheirOwnColour();
    void colouredButtonsDrawnAsTheirBorderRulesSay_data();
    void colouredButtonsDrawnAsTheirBorderRulesSay();
    void framesDrawnAsTheirBorderRulesSay_data();
    void framesDrawnAsTheirBorderRulesSay();
    void imagesStretchedOrNatural();
    void photographHandsBackItsFilePages();
    void linesAreOnePixelWide();
    void labelBreaksANumberTooLongForOneLine();
    void labelDrawsANewTextAsAFreshLabelWould();
    void textBoxCutsAPasteAtItsBound_data();
    void textBoxCutsAPasteAtItsBound();
    void textBoxAtItsBoundTakesNoMoreKeys();
    void messageBoxIconsAreTheToolkits_data();
    void messageBoxIconsAreTheToolkits();
    void messageBoxDrawnAsTheToolkitDrawsIt();
};

void tst_Controls::optionButtonsExcludeEachOtherInsideTheirFrame()
{
    QWidget window;
    QGroupBox *a = frame(&window, u"Frame1", QString(), { 0, 0, 2055, 1575 }, 0xFFFF80);
    QGroupBox *b = frame(&window, u"Frame2", QString(), { 0, 1600, 2055, 1575 }, 0xFFFF80);
    QRadioButton *a1 = optionButton(a, u"Option1", u"один"_s, { 240, 240, 1575, 255 });
    QRadioButton *a2 = optionButton(a, u"Option2", u"два"_s, { 240, 720, 1575, 255 });
    QRadioButton *b1 = optionButton(b, u"Option3", u"три"_s, { 240, 240, 1575, 255 });
    a1->click();
    b1->click();
    QVERIFY(a1->isChecked() && b1->isChecked());
    a2->click();
    QVERIFY(!a1->isChecked() && a2->isChecked());
    QVERIFY2(b1->isChecked(), "another frame is not touched");
    QCOMPARE(a2->geometry(), QRect(16, 48, 105, 17));
    // The window shows the frame in its exact colour inside its line.
    QCOMPARE(
        window.grab().toImage().pixel(a->mapTo(&window, QPoint(130, 100))), qRgb(0xFF, 0xFF, 0x80));
}

void tst_Controls::controlsFillTheirOwnColour()
{
    QWidget window;
    const QList<QWidget *> controls = {
        checkBox(&window, u"Check1", u"чек"_s, { 0, 0, 1455, 375 }, 0xC0FFC0),
        optionButton(&window, u"Option1", u"один"_s, { 0, 480, 1455, 375 }, 0xC0FFC0),
        label(&window, u"Label1", u"метка"_s, { 0, 960, 1455, 375 }, 0xC0FFC0),
        textBox(&window, u"Text1", { 0, 1440, 1455, 375 }, 0xC0FFC0),
    };
    for (QWidget *c : controls) {
        const QImage shot = c->grab().toImage();
        QVERIFY2(QColor(shot.pixel(shot.width() - 4, shot.height() / 2)) == QColor(0xC0FFC0),
            qPrintable(c->objectName()));
    }
}

// A coloured button looks in every state exactly as a style sheet of the program's border rules
// draws it, pixel for pixel.
void tst_Controls::colouredButtonsDrawnAsTheirBorderRulesSay_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("keyboardFocus");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plain") << 0xFF0000u << false << false << false << false << true;
    QTest::newRow("bold") << 0xFFFF80u << true << false << false << false << true;
    QTest::newRow("focused") << 0x00FF00u << false << true << false << false << true;
    QTest::newRow("focused by Tab") << 0x00FF00u << true << true << true << false << true;
    QTest::newRow("pressed") << 0x8080FFu << false << false << false << true << true;
    QTest::newRow("pressed with focus") << 0xFFC0FFu << true << true << true << true << true;
    QTest::newRow("disabled") << 0xFFFF00u << false << false << false << false << false;
    QTest::newRow("disabled, bold") << 0xC0C0C0u << true << false << false << false << false;
}

void tst_Controls::colouredButtonsDrawnAsTheirBorderRulesSay()
{
    QFETCH(QRgb, colour);
    QFETCH(bool, bold);
    QFETCH(bool, focused);
    QFETCH(bool, keyboardFocus);
    QFETCH(bool, pressed);
    QFETCH(bool, enabled);
    const Extras extras = bold ? Extras(Bold) : Extras(Plain);
    const QColor c = QColor::fromRgb(colour);
    Beside<QPushButton> pair([&](QWidget *window, bool drawn) {
        QPushButton *b = button(window, u"Command1", u"Счастливая 7"_s, { 360, 360, 2535, 495 },
            drawn ? Colour(colour) : NoColour, extras);
        if (!drawn)
            b->setStyleSheet(solidButtonSheet(c));
        return b;
    });
    pair.show();
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    QLineEdit *elsewhere = textBox(&pair.window, u"Text1", { 360, 2040, 2535, 495 });
    elsewhere->show();
    const auto shot = [&](QPushButton *b) {
        (focused ? static_cast<QWidget *>(b) : elsewhere)
            ->setFocus(keyboardFocus ? Qt::TabFocusReason : Qt::OtherFocusReason);
        // As after Tab: the focus frame is drawn only where the keyboard moved the focus.
        pair.window.setAttribute(Qt::WA_KeyboardFocusChange, keyboardFocus);
        b->setDown(pressed);
        b->setEnabled(enabled);
        return b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage drawn = shot(pair.drawn);
    QCOMPARE(pair.drawn->hasFocus(), focused);
    if (!keyboardFocus) { // the focus frame tints it
        QCOMPARE(drawn.pixel(drawn.width() / 2, 4) & RGB_MASK,
            (pressed ? c.darker(solidButton::pressedDarker) : c).rgb() & RGB_MASK); // solid fill
    }
    const QImage sheet = shot(pair.sheet);
    QCOMPARE(pair.sheet->hasFocus(), focused);
    QCOMPARE(drawn, sheet);
}

// A frame, and the option buttons in it, look exactly as under a style sheet of the program's
// rules for frames: the fill, the line, and the caption set into the top line.
void tst_Controls::framesDrawnAsTheirBorderRulesSay_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("coloured");
    QTest::newRow("without caption") << QString() << false << true;
    QTest::newRow("with a caption") << u"Сегодня"_s << false << true;
    QTest::newRow("with a bold caption") << u"Сегодня"_s << true << true;
    QTest::newRow("without caption or colour") << QString() << false << false;
    QTest::newRow("with a caption, without colour") << u"Сегодня"_s << false << false;
}

void tst_Controls::framesDrawnAsTheirBorderRulesSay()
{
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(bool, coloured);
    const QColor fill = coloured ? QColor(0xFF, 0xFF, 0x80) : QColor();
    Beside<QGroupBox> pair([&](QWidget *window, bool drawn) {
        const TwipRect place { 120, 120, 2055, 1575 };
        QGroupBox *f = nullptr;
        if (drawn) {
            f = frame(window, u"Frame1", caption, place,
                coloured ? Colour(fill.rgb() & RGB_MASK) : NoColour,
                bold ? Extras(Bold) : Extras(Plain));
        } else {
            f = new QGroupBox(caption, window);
            f->setGeometry(place.toPixels());
            if (bold)
                f->setFont(boldCaptionFont());
            f->setStyleSheet(frameSheet(fill, f));
        }
        optionButton(f, u"Option1", u"что-нибудь"_s, { 240, 480, 1575, 255 })->setChecked(true);
        optionButton(f, u"Option2", u"жалость"_s, { 240, 960, 1575, 255 });
        return f;
    });
    QPalette palette = pair.window.palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
    pair.window.setPalette(palette);
    pair.window.setAutoFillBackground(true);
    pair.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
    // As the window shows them, over its own colour where a frame has none.
    const auto shown = [&](QGroupBox *f) {
        return pair.window.grab(f->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = shown(pair.drawn);
    const QImage b = shown(pair.sheet);
    if (coloured)
        QCOMPARE(a.pixel(a.width() / 2, a.height() - 5), fill.rgb());
    QCOMPARE(a.pixel(0, a.height() / 2), QColor::fromRgb(frameLook::line.colour).rgb());
    QCOMPARE(a, b);
}

void tst_Controls::imagesStretchedOrNatural()
{
    QWidget window;
    Image *photo = image(&window, u"Image1", u":/assets/main-photo.jpg"_s, { 360, 360, 2535, 3375 },
        Stretch | Border);
    Image *prize = image(
        &window, u"Image2", u":/assets/prize-tulips.jpg"_s, { 240, 1080, 3060, 2310 }, Border);
    QCOMPARE(photo->geometry(), QRect(24, 24, 169, 225));
    QCOMPARE(photo->pixmap().size(), photo->contentsRect().size());
    QCOMPARE(prize->pixmap().size(), QSize(200, 150));
    // Both as the build decoded them, pixel for pixel what decoding the source gives; a size
    // that the build made no rendition for is decoded from the source.
    Image *odd
        = image(&window, u"Image3", u":/assets/main-photo.jpg"_s, { 0, 0, 1500, 1500 }, Stretch);
    QVERIFY(photo->isFromRendition());
    QVERIFY(prize->isFromRendition());
    QVERIFY(!odd->isFromRendition());
    auto decoded = [](const QString &picture, QSize size) {
        QImageReader reader(picture);
        if (size.isValid())
            reader.setScaledSize(size);
        return reader.read();
    };
    QCOMPARE(photo->pixmap().toImage(), decoded(u":/assets/main-photo.jpg"_s, { 167, 223 }));
    QCOMPARE(prize->pixmap().toImage(), decoded(u":/assets/prize-tulips.jpg"_s, {}));
    QCOMPARE(odd->pixmap().toImage(), decoded(u":/assets/main-photo.jpg"_s, { 100, 100 }));
    QSignalSpy clicks(prize, &Image::clicked);
    QTest::mouseClick(prize, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
}

void tst_Controls::photographHandsBackItsFilePages()
{
#ifndef Q_OS_LINUX
    QSKIP("the pages of the program's file are handed back on Linux only");
#else
    // Whether the process has a page of its memory in place (the kernel's page map).
    QFile pageMap(u"/proc/self/pagemap"_s);
    QVERIFY(pageMap.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const qint64 page = sysconf(_SC_PAGESIZE);
    const auto residentPages = [&](const QString &name) {
        const QResource file(name);
        int resident = 0;
        const quintptr begin = quintptr(file.data());
        for (quintptr at = (begin + page - 1) / page * page; at + page <= begin + file.size();
             at += page) {
            quint64 entry = 0;
            pageMap.seek(qint64(at / page) * 8);
            pageMap.read(reinterpret_cast<char *>(&entry), sizeof entry);
            resident += int(entry >> 63);
        }
        return resident;
    };
    const QStringList renditions = { u":/assets/main-photo.jpg.167x223.pixels"_s,
        u":/assets/main-photo.jpg.251x335.pixels"_s, u":/assets/main-photo.jpg.334x446.pixels"_s };
    QWidget window;
    Image *photo = image(&window, u"Image1", u":/assets/main-photo.jpg"_s, { 360, 360, 2535, 3375 },
        Stretch | Border);
    QVERIFY(photo->isFromRendition());
    // Its own rendition read, and neither it, nor the others, nor the source left in memory.
    for (const QString &name : renditions + QStringList { u":/assets/main-photo.jpg"_s })
        QCOMPARE(residentPages(name), 0);
    // Drawn from its own copy, which reads nothing of the file again.
    QCOMPARE(photo->grab(photo->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32),
        photo->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
    for (const QString &name : renditions)
        QCOMPARE(residentPages(name), 0);
#endif
}

void tst_Controls::linesAreOnePixelWide()
{
    QWidget window;
    window.resize(200, 200);
    window.setStyleSheet(u"background: white"_s);
    Line *horizontal = line(&window, u"Line1", { 1320, 600 }, { 1800, 600 });
    Line *diagonal = line(&window, u"Line7", { 1680, 3720 }, { 1440, 3960 });
    QCOMPARE(horizontal->geometry(), QRect(88, 40, 33, 1));
    QCOMPARE(diagonal->geometry(), QRect(96, 248, 17, 17));
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixel(100, 40), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(100, 41), qRgb(255, 255, 255));
    QVERIFY(horizontal->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void tst_Controls::labelBreaksANumberTooLongForOneLine()
{
    QWidget window;
    window.resize(200, 200);
    QLabel *l
        = label(&window, u"LbResult", u"0,333333333333333"_s, { 0, 0, 975, 615 }, 0xFFFFFF, Border);
    QCOMPARE(l->text(), u"0,333333333333333"_s);
    const QImage shot = l->grab().toImage();
    const QFontMetrics fm(l->font());
    auto ink = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const QRect inside = l->contentsRect();
    QVERIFY2(ink(inside.adjusted(0, fm.lineSpacing() + 1, 0, 0)), "it goes on in a second line");
    QVERIFY2(!ink(QRect(inside.right(), inside.top(), 1, inside.height())),
        "nothing is cut off at the border");
}

void tst_Controls::labelDrawsANewTextAsAFreshLabelWould()
{
    // A framed label keeps how its text fits between paints; a new text must be measured anew.
    const QString texts[] = { u"9"_s, u"0,333333333333333"_s, QString(40, u'7'), u"12"_s };
    QWidget window;
    QLabel *reused = label(&window, u"LbResult", texts[0], { 0, 0, 975, 615 }, 0xFFFFFF, Border);
    reused->grab();
    for (const QString &text : texts) {
        reused->setText(text);
        QWidget other;
        QLabel *fresh = label(&other, u"LbResult", text, { 0, 0, 975, 615 }, 0xFFFFFF, Border);
        QCOMPARE(reused->grab().toImage(), fresh->grab().toImage());
    }
    // So must the same text in a taller label.
    reused->setText(texts[2]);
    reused->grab();
    reused->resize(reused->width(), reused->height() * 3);
    QWidget other;
    QLabel *fresh = label(&other, u"LbResult", texts[2], { 0, 0, 975, 1845 }, 0xFFFFFF, Border);
    QCOMPARE(reused->grab().toImage(), fresh->grab().toImage());
}

void tst_Controls::textBoxCutsAPasteAtItsBound_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<qsizetype>("pasted");
    QTest::addColumn<QString>("after"); // the box's text with P for the pasted text, cut
    QTest::addRow("empty box, 10 MB") << QString() << 0 << false << qsizetype(10 << 20) << u"P"_s;
    QTest::addRow("one past the bound") << QString() << 0 << false << qsizetype(32768) << u"P"_s;
    QTest::addRow("exactly the bound") << QString() << 0 << false << qsizetype(32767) << u"P"_s;
    QTest::addRow("after what was typed")
        << u"12"_s << 2 << false << qsizetype(1 << 20) << u"12P"_s;
    QTest::addRow("before what was typed")
        << u"12"_s << 0 << false << qsizetype(1 << 20) << u"P12"_s;
    QTest::addRow("between what was typed")
        << u"12"_s << 1 << false << qsizetype(1 << 20) << u"1P2"_s;
    QTest::addRow("over a selection") << u"12"_s << 2 << true << qsizetype(1 << 20) << u"P"_s;
    QTest::addRow("into a full box")
        << QString(32767, u'5') << 32767 << false << qsizetype(1 << 20) << QString(32767, u'5');
}

// Pasted with the keyboard from the clipboard, as a user pastes.
void tst_Controls::textBoxCutsAPasteAtItsBound()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(bool, selectAll);
    QFETCH(qsizetype, pasted);
    QFETCH(QString, after);
    QWidget window;
    QLineEdit *box = textBox(&window, u"Text1", { 360, 360, 855, 615 }, 0xC0FFC0);
    box->setText(before);
    box->setCursorPosition(cursor);
    if (selectAll)
        box->selectAll();
    QString paste(pasted, u'0');
    for (qsizetype i = 0; i < pasted; i += 7)
        paste[i] = u'7';
    QGuiApplication::clipboard()->setText(paste);
    QTest::keySequence(box, QKeySequence::Paste);
    QGuiApplication::clipboard()->clear();

    const qsizetype room = 32767 - after.size() + 1;
    QString expected = after;
    expected.replace(u"P"_s, paste.left(room));
    QCOMPARE(box->text().size(), std::min<qsizetype>(expected.size(), 32767));
    QVERIFY2(box->text() == expected, "what was there is kept, the paste is cut at the bound");
    QCOMPARE(box->maxLength(), 32767);
    // One undo takes the whole paste back.
    box->undo();
    QCOMPARE(box->text(), before);
}

void tst_Controls::textBoxAtItsBoundTakesNoMoreKeys()
{
    QWidget window;
    QLineEdit *box = textBox(&window, u"Text1", { 360, 360, 855, 615 }, 0xC0FFC0);
    const QString full = u"1"_s + QString(32766, u'0');
    box->setText(full);
    box->end(false);
    QTest::keyClicks(box, u"99"_s);
    QCOMPARE(box->text(), full);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, u"99"_s);
    QCOMPARE(box->text(), full.chopped(1) + u"9"_s);
    // The program's own writing is held to the same bound.
    box->setText(QString(40000, u'3'));
    QCOMPARE(box->text(), QString(32767, u'3'));
}

QTEST_MAIN(tst_Controls)
// The program's style hands a message box the toolkit's own pixels of its two icons, compiled in:
// every pixmap a box or its button asks for, at every scale, is the toolkit's.
void tst_Controls::messageBoxIconsAreTheToolkits_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("size");
    const int ok = QStyle::SP_DialogOkButton;
    const int error = QStyle::SP_MessageBoxCritical;
    // The button's icon is 16 px; the box's, 48 px (PM_MessageBoxIconSize); the others go through
    // the toolkit's choice among its sizes and its scaling.
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        QTest::addRow("ok %d", size) << ok << size;
        QTest::addRow("error %d", size) << error << size;
    }
}

void tst_Controls::messageBoxIconsAreTheToolkits()
{
    QFETCH(int, which);
    QFETCH(int, size);
    const auto sp = QStyle::StandardPixmap(which);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    const QIcon program = QApplication::style()->standardIcon(sp);
    const QIcon toolkit = fusion->standardIcon(sp);
    for (const qreal scale : { 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0 }) {
        const QImage mine = program.pixmap(QSize(size, size), scale).toImage();
        const QImage theirs = toolkit.pixmap(QSize(size, size), scale).toImage();
        QVERIFY2(!mine.isNull(), qPrintable(u"at %1"_s.arg(scale)));
        QVERIFY2(mine == theirs, qPrintable(u"at %1"_s.arg(scale)));
        QCOMPARE(mine.devicePixelRatio(), theirs.devicePixelRatio());
    }
}

// A whole box with the error icon and an "OK" button with its icon, as the toolkit shows it where
// buttons carry icons (on X11; the offscreen screen leaves them out), in the program's style and in
// the toolkit's: the same pixels.
void tst_Controls::messageBoxDrawnAsTheToolkitDrawsIt()
{
    const auto grabBox = [] {
        QMessageBox box(QMessageBox::Critical, u"Калькулятор"_s, u"Деление на ноль невозможно"_s,
            QMessageBox::Ok);
        QAbstractButton *ok = box.button(QMessageBox::Ok);
        ok->setIcon(box.style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, ok));
        box.show();
        return box.grab().toImage();
    };
    const QImage program = grabBox();
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    const QImage toolkit = grabBox();
    setUpStyle();
    QVERIFY(!program.isNull());
    QVERIFY(program == toolkit);
}

#include "tst_controls.moc"
