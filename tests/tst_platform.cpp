// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: controls, the window base, and the seams for messages, clock and chance.
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "platform/timer.h"
#include "testutil.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <array>

using namespace platform;

namespace {

// Builds forms and controls from the platform layer and checks what they do and how they look,
// mostly by grabbing a widget as an image and comparing pixels, geometry and text. Positions and
// sizes passed to the control functions use units of which 15 make one pixel, so 6045 by 4740 is
// 403 by 316 pixels. Later slots cover timers, messages, random numbers and the clock; the objects
// that replace messages, chance or time there work through their lifetime, so the inner blocks
// matter. The form below counts its loads and notes whether it was visible during one.
class CountingForm : public Form
{
public:
    CountingForm()
        : Form(nullptr, u"Проба"_s, { 6045, 4740 }, 0xFF8080, WithMenuBar)
    {
        menu(this, u"Файл", u"Файл"_s);
    }
    int loads = 0;
    // Starts as true, so a test that expects false also proves that onLoad ran and wrote it.
    bool visibleDuringLoad = true;

protected:
    void onLoad() override
    {
        ++loads;
        visibleDuringLoad = isVisible();
    }
};

} // namespace

// Qt Test calls initTestCase once before the other slots, so the application is set up before a
// widget is built. The slots build their own widgets and do not rely on one another's.
class tst_Platform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { setUpTestApplication(); }
    void formLoadsOnceBeforeItIsVisible();
    void formClientAreaHasItsExactSize();
    void optionButtonsExcludeEachOtherInsideTheirFrame();
    void controlsFillTheirOwnColour();
    void colouredButtonsDrawnAsTheirBorderRulesSay_data();
    void colouredButtonsDrawnAsTheirBorderRulesSay();
    void framesWithoutCaptionDrawnAsTheirBorderRulesSay();
    void imagesStretchedOrNatural();
    void linesAreOnePixelWide();
    void labelBreaksANumberTooLongForOneLine();
    void labelDrawsANewTextAsAFreshLabelWould();
    void textBoxCutsAPasteAtItsBound_data();
    void textBoxCutsAPasteAtItsBound();
    void textBoxAtItsBoundTakesNoMoreKeys();
    void minimizedWindowKeepsItsName();
    void timerFiresStopsAndReallyTicks();
    void recorderKeepsMessages();
    void messageOfAHiddenWindowOpensOverTheVisibleOne();
    void realMessageBoxOpensAndCloses();
    void randomSequenceAndGenerator();
    void clockOverride();
};

// Construction alone must not load the form. The first show loads it while it is still hidden, and
// showing it again after a hide must leave the count at 1.
void tst_Platform::formLoadsOnceBeforeItIsVisible()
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

void tst_Platform::formClientAreaHasItsExactSize()
{
    CountingForm form;
    form.show();
    // 6045 / 15 is 403 and 4740 / 15 is 316. The menu bar is visible as well but takes nothing
    // from this area.
    QCOMPARE(form.client()->size(), QSize(403, 316));
    QVERIFY(form.menuWidget()->isVisible());
    QCOMPARE(form.client()->palette().color(QPalette::Window), QColor(0xFF8080));
    // The palette alone does not prove what is painted, so a pixel near the corner is read too.
    QCOMPARE(form.client()->grab().toImage().pixel(5, 5), qRgb(0xFF, 0x80, 0x80));
}

// Two frames stand one above the other. Choosing a second option in the first frame must clear
// that frame's earlier choice and leave the other frame's choice alone.
void tst_Platform::optionButtonsExcludeEachOtherInsideTheirFrame()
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
    // The position is relative to the frame, not the window: 240 / 15 is 16, 720 / 15 is 48, and
    // the size is 1575 / 15 by 255 / 15.
    QCOMPARE(a2->geometry(), QRect(16, 48, 105, 17));
    // The window shows the frame in its exact colour inside its line.
    QCOMPARE(
        window.grab().toImage().pixel(a->mapTo(&window, QPoint(130, 100))), qRgb(0xFF, 0xFF, 0x80));
}

// Four kinds of control get the same fill colour. They are grabbed without the window being shown.
void tst_Platform::controlsFillTheirOwnColour()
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
        // The sample lies four pixels from the right edge at half height, away from the short
        // caption on the left and from a border. The object name tells which control failed.
        QVERIFY2(QColor(shot.pixel(shot.width() - 4, shot.height() / 2)) == QColor(0xC0FFC0),
            qPrintable(c->objectName()));
    }
}

// A coloured button looks in every state exactly as a style sheet of its fill and borders
// draws it, pixel for pixel.
void tst_Platform::colouredButtonsDrawnAsTheirBorderRulesSay_data()
{
    // The colours are 0xRRGGBB values without alpha.
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("keyboardFocus");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("enabled");
    // The u suffix matters: QRgb is an unsigned int, and a row value must have exactly the type of
    // its column.
    QTest::newRow("plain") << 0xFF0000u << false << false << false << false << true;
    QTest::newRow("bold") << 0xFFFF80u << true << false << false << false << true;
    QTest::newRow("focused") << 0x00FF00u << false << true << false << false << true;
    QTest::newRow("focused by Tab") << 0x00FF00u << true << true << true << false << true;
    QTest::newRow("pressed") << 0x8080FFu << false << false << false << true << true;
    QTest::newRow("pressed with focus") << 0xFFC0FFu << true << true << true << true << true;
    QTest::newRow("disabled") << 0xFFFF00u << false << false << false << false << false;
    QTest::newRow("disabled, bold") << 0xC0C0C0u << true << false << false << false << false;
}

// Builds two buttons of equal size and caption, one coloured by the platform layer and one by a
// style sheet, puts both in the row's state, and compares their pictures.
void tst_Platform::colouredButtonsDrawnAsTheirBorderRulesSay()
{
    QFETCH(QRgb, colour);
    QFETCH(bool, bold);
    QFETCH(bool, focused);
    QFETCH(bool, keyboardFocus);
    QFETCH(bool, pressed);
    QFETCH(bool, enabled);
    QWidget window;
    window.resize(400, 200);
    const Extras extras = bold ? Extras(Bold) : Extras(Plain);
    QPushButton *drawn
        = button(&window, u"Command1", u"Счастливая 7"_s, { 360, 360, 2535, 495 }, colour, extras);
    // Created without a colour, so that its look comes from the style sheet set below.
    QPushButton *sheet
        = button(&window, u"Command2", u"Счастливая 7"_s, { 360, 1200, 2535, 495 }, {}, extras);
    // Takes the focus in rows where the buttons must not have it.
    QLineEdit *elsewhere = textBox(&window, u"Text1", { 360, 2040, 2535, 495 });
    const QColor c = QColor::fromRgb(colour);
    // The order of the rules matters: they weigh the same, so a later one wins. A button both
    // pressed and focused therefore gets the #404040 border of the pressed rule, not the black one
    // for focus.
    sheet->setStyleSheet(uR"(QPushButton { background-color: %1; border: 1px solid #7a7a7a; }
QPushButton:focus { border: 2px solid #000000; }
QPushButton:pressed { background-color: %2; border: 2px solid #404040; }
QPushButton:disabled { color: #8c8c8c; border: 1px solid #a8a8a8; })"_s.arg(
        c.name(), c.darker(115).name()));
    window.show();
    window.activateWindow();
    // A widget has the focus only in the active window, so the hasFocus check below would fail if
    // the loop started earlier.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // One button at a time, because two widgets cannot hold the focus together. Each is brought
    // into the state and grabbed before the next one takes the focus.
    for (QPushButton *b : { drawn, sheet }) {
        (focused ? static_cast<QWidget *>(b) : elsewhere)
            ->setFocus(keyboardFocus ? Qt::TabFocusReason : Qt::OtherFocusReason);
        // As after Tab: the focus frame is drawn only where the keyboard moved the focus.
        window.setAttribute(Qt::WA_KeyboardFocusChange, keyboardFocus);
        b->setDown(pressed);
        b->setEnabled(enabled);
        QCOMPARE(b->hasFocus(), focused);
        const QImage shot = b->grab().toImage();
        // Row 4 at half the width is below the border, at most 2 pixels thick, and above the
        // caption. When pressed, the fill is the darker shade that the style sheet uses too. The
        // mask leaves red, green and blue to compare.
        if (b == drawn && !keyboardFocus) // the focus frame tints it
            QCOMPARE(shot.pixel(shot.width() / 2, 4) & RGB_MASK,
                (pressed ? c.darker(115) : c).rgb() & RGB_MASK); // the fill is solid
        // Keeps the picture on the button itself, so that both are at hand after the loop.
        b->setProperty("shot", shot);
    }
    const QImage a = drawn->property("shot").value<QImage>();
    const QImage b = sheet->property("shot").value<QImage>();
    QCOMPARE(a.size(), b.size());
    // Brought to one pixel format first, so that a difference in format or alpha does not count as
    // a difference in looks.
    QCOMPARE(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32));
}

// A frame without a caption, and the option buttons in it, look exactly as under a style sheet
// of the frame's fill and line.
void tst_Platform::framesWithoutCaptionDrawnAsTheirBorderRulesSay()
{
    QWidget window;
    window.resize(400, 300);
    QPalette palette = window.palette();
    // A yellow unlike the frame's own #ffff80, so the window would be noticed if it showed
    // through.
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x00));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QGroupBox *drawn = frame(&window, u"Frame1", QString(), { 120, 120, 2055, 1575 }, 0xFFFF80);
    auto *sheet = new QGroupBox(&window);
    // The frame is 1575 / 15 = 105 pixels high, so moving the copy 120 pixels down keeps the two
    // apart.
    sheet->setGeometry(drawn->geometry().translated(0, 120));
    sheet->setStyleSheet(uR"(QGroupBox { border: 1px solid #808080; margin-top: 0px;
    background-color: #ffff80; background-clip: margin; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;
    padding: 0px 2px; background-color: #ffff80; })"_s);
    // Both frames get the same options at the same places inside them. One is checked and one is
    // not, so both looks of the indicator are compared.
    for (QGroupBox *f : { drawn, sheet }) {
        optionButton(f, u"Option1", u"что-нибудь"_s, { 240, 240, 1575, 255 })->setChecked(true);
        optionButton(f, u"Option2", u"жалость"_s, { 240, 720, 1575, 255 });
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage a = drawn->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = sheet->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Fill and line are also checked against fixed colours, because two equal pictures could still
    // share a wrong one.
    QCOMPARE(a.pixel(a.width() / 2, a.height() - 5), qRgb(0xFF, 0xFF, 0x80));
    QCOMPARE(a.pixel(0, a.height() / 2), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(a, b);
}

// Compares pictures pixel for pixel with what QImageReader decodes from the same source, for a
// stretched, a natural-size and an unprepared size.
void tst_Platform::imagesStretchedOrNatural()
{
    QWidget window;
    Image *photo = image(&window, u"Image1", u":/assets/main-photo.jpg"_s, { 360, 360, 2535, 3375 },
        Stretch | Border);
    Image *prize = image(
        &window, u"Image2", u":/assets/prize-tulips.jpg"_s, { 240, 1080, 3060, 2310 }, Border);
    QCOMPARE(photo->geometry(), QRect(24, 24, 169, 225));
    // The border takes one pixel on each side: the box is 169 by 225, so the stretched picture is
    // 167 by 223.
    QCOMPARE(photo->pixmap().size(), photo->contentsRect().size());
    // The box is 3060 / 15 by 2310 / 15, that is 204 by 154, but without Stretch the picture keeps
    // its own size.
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
        // A default QSize is invalid, so passing {} decodes at the natural size.
        if (size.isValid())
            reader.setScaledSize(size);
        return reader.read();
    };
    QCOMPARE(photo->pixmap().toImage(), decoded(u":/assets/main-photo.jpg"_s, { 167, 223 }));
    QCOMPARE(prize->pixmap().toImage(), decoded(u":/assets/prize-tulips.jpg"_s, {}));
    QCOMPARE(odd->pixmap().toImage(), decoded(u":/assets/main-photo.jpg"_s, { 100, 100 }));
    // The spy must exist before the click, since it records only signals sent after it was made.
    QSignalSpy clicks(prize, &Image::clicked);
    QTest::mouseClick(prize, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
}

void tst_Platform::linesAreOnePixelWide()
{
    QWidget window;
    window.resize(200, 200);
    window.setStyleSheet(u"background: white"_s);
    // The line runs from x 88 to x 120 with both ends included, hence 33 pixels wide and 1 high.
    Line *horizontal = line(&window, u"Line1", { 1320, 600 }, { 1800, 600 });
    // It starts at the right and runs down to the left, from (112, 248) to (96, 264). The geometry
    // takes the smaller x as its left edge and is 17 by 17.
    Line *diagonal = line(&window, u"Line7", { 1680, 3720 }, { 1440, 3960 });
    QCOMPARE(horizontal->geometry(), QRect(88, 40, 33, 1));
    QCOMPARE(diagonal->geometry(), QRect(96, 248, 17, 17));
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixel(100, 40), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(100, 41), qRgb(255, 255, 255));
    // Clicks on a line must reach whatever lies beneath it.
    QVERIFY(horizontal->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void tst_Platform::labelBreaksANumberTooLongForOneLine()
{
    QWidget window;
    window.resize(200, 200);
    // The label is 975 / 15 = 65 pixels wide and 615 / 15 = 41 high, too narrow for the 17
    // characters on one line.
    QLabel *l
        = label(&window, u"LbResult", u"0,333333333333333"_s, { 0, 0, 975, 615 }, 0xFFFFFF, Border);
    // The break belongs to the drawing: the text itself must come back without an inserted line
    // end.
    QCOMPARE(l->text(), u"0,333333333333333"_s);
    const QImage shot = l->grab().toImage();
    const QFontMetrics fm(l->font());
    // Tells whether a dark pixel, with a grey value below 128, lies in the area. Callers pass
    // areas inside the contents rectangle, so the border is not taken for text.
    auto ink = [&](QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const QRect inside = l->contentsRect();
    // The area starts just below the first line, so ink found there belongs to a later one.
    QVERIFY2(ink(inside.adjusted(0, fm.lineSpacing() + 1, 0, 0)), "it goes on in a second line");
    // Looks at the last column inside the border, where a character running past the edge would
    // leave ink.
    QVERIFY2(!ink(QRect(inside.right(), inside.top(), 1, inside.height())),
        "nothing is cut off at the border");
}

void tst_Platform::labelDrawsANewTextAsAFreshLabelWould()
{
    // A framed label keeps how its text fits between paints; a new text must be measured anew.
    const QString texts[] = { u"9"_s, u"0,333333333333333"_s, QString(40, u'7'), u"12"_s };
    QWidget window;
    QLabel *reused = label(&window, u"LbResult", texts[0], { 0, 0, 975, 615 }, 0xFFFFFF, Border);
    reused->grab();
    // The texts go from short to long and back to short, so a fit kept from the text before would
    // be wrong for the next. A new label in a new window gives the expected picture.
    for (const QString &text : texts) {
        reused->setText(text);
        QWidget other;
        QLabel *fresh = label(&other, u"LbResult", text, { 0, 0, 975, 615 }, 0xFFFFFF, Border);
        QCOMPARE(reused->grab().toImage(), fresh->grab().toImage());
    }
    // So must the same text in a taller label.
    reused->setText(texts[2]);
    reused->grab();
    // The text stays the same and only the height changes: 41 * 3 is 123 pixels, the same as 1845
    // / 15 for the fresh label.
    reused->resize(reused->width(), reused->height() * 3);
    QWidget other;
    QLabel *fresh = label(&other, u"LbResult", texts[2], { 0, 0, 975, 1845 }, 0xFFFFFF, Border);
    QCOMPARE(reused->grab().toImage(), fresh->grab().toImage());
}

void tst_Platform::textBoxCutsAPasteAtItsBound_data()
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
    // There is no P in this result, because a full box has no room for any of the paste.
    QTest::addRow("into a full box")
        << QString(32767, u'5') << 32767 << false << qsizetype(1 << 20) << QString(32767, u'5');
}

// Pasted with the keyboard from the clipboard, as a user pastes.
void tst_Platform::textBoxCutsAPasteAtItsBound()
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
    // With everything selected the paste replaces the old text, so the whole bound is free for it.
    if (selectAll)
        box->selectAll();
    // Zeros with a 7 at every seventh place, starting at the first. The pattern holds no P, so the
    // marker in the expected text cannot be confused with pasted characters.
    QString paste(pasted, u'0');
    for (qsizetype i = 0; i < pasted; i += 7)
        paste[i] = u'7';
    QGuiApplication::clipboard()->setText(paste);
    QTest::keySequence(box, QKeySequence::Paste);
    // The clipboard is shared by the whole application, so the large text is not left for later
    // tests.
    QGuiApplication::clipboard()->clear();

    // The P marker is not kept text, hence the + 1. For "12P" the room is 32767 - 3 + 1 = 32765,
    // which with the two typed characters makes 32767. For the full box it is 1, but there is no P
    // to replace.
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

void tst_Platform::textBoxAtItsBoundTakesNoMoreKeys()
{
    QWidget window;
    QLineEdit *box = textBox(&window, u"Text1", { 360, 360, 855, 615 }, 0xC0FFC0);
    // One digit and 32766 zeros make exactly 32767 characters.
    const QString full = u"1"_s + QString(32766, u'0');
    box->setText(full);
    // Moves to the end without selecting, since typing over a selection would replace it instead
    // of meeting the bound.
    box->end(false);
    QTest::keyClicks(box, u"99"_s);
    QCOMPARE(box->text(), full);
    QTest::keyClick(box, Qt::Key_Backspace);
    // The Backspace freed one place, so the first 9 goes in and the second is refused.
    QTest::keyClicks(box, u"99"_s);
    QCOMPARE(box->text(), full.chopped(1) + u"9"_s);
    // The program's own writing is held to the same bound.
    box->setText(QString(40000, u'3'));
    QCOMPARE(box->text(), QString(32767, u'3'));
}

void tst_Platform::minimizedWindowKeepsItsName()
{
    // A screen reader names a minimized window by its icon text, which Qt leaves empty.
    CountingForm form;
    form.show();
    // The same interface is asked again after each change of state. Qt keeps it in its own cache,
    // so it is not deleted here.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), u"Проба"_s);
    form.showMinimized();
    QVERIFY(form.isMinimized());
    QCOMPARE(window->text(QAccessible::Name), u"Проба"_s);
    form.showNormal();
    QCOMPARE(window->text(QAccessible::Name), u"Проба"_s);
}

void tst_Platform::timerFiresStopsAndReallyTicks()
{
    // Running from construction, with an interval of a minute so that a real tick does not disturb
    // the count below. The direct fire() must give one signal at once, without an event loop.
    Timer t(nullptr, 60000);
    QSignalSpy ticks(&t, &Timer::timer);
    QVERIFY(t.isRunning());
    QCOMPARE(t.interval(), 60000);
    t.fire();
    QCOMPARE(ticks.count(), 1);
    // An interval of 0 stops the timer.
    t.setInterval(0);
    QVERIFY(!t.isRunning());

    Timer quick(nullptr, 20);
    QSignalSpy quickTicks(&quick, &Timer::timer);
    // Runs the event loop until the first tick, for five seconds at most, which leaves a slow
    // machine plenty of time for a 20 ms timer.
    QVERIFY(quickTicks.wait(5000));
    // Called on the class, not on an object: it reaches timers that are still running, and they
    // end with an interval of 0, as if set by hand.
    Timer::stopAll();
    QVERIFY(!quick.isRunning());
    QCOMPARE(quick.interval(), 0);
}

// Recorders nest. While the inner one lives it takes the messages; when its block ends, the outer
// one takes over. An outer count of 1 shows that it did not receive the inner message as well.
void tst_Platform::recorderKeepsMessages()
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

void tst_Platform::messageOfAHiddenWindowOpensOverTheVisibleOne()
{
    QWidget hidden;
    QWidget shown;
    shown.show();
    MessageRecorder messages;
    showMessage(&hidden, u"а"_s, u"б"_s, MsgIcon::Error);
    // The owner that was passed is hidden, so the message must land over the window that is on
    // screen.
    QCOMPARE(messages.last().over, &shown);
    showMessage(&shown, u"а"_s, u"б"_s, MsgIcon::None);
    QCOMPARE(messages.last().over, &shown);
}

void tst_Platform::realMessageBoxOpensAndCloses()
{
    QWidget window;
    window.show();
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Arranged before showMessage, because the copied values are compared as soon as that call
    // returns. The box is gone by then, so the handler copies what is needed. A QVERIFY that fails
    // in the handler leaves only the handler, and the starting values then fail the comparisons
    // below.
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

void tst_Platform::randomSequenceAndGenerator()
{
    {
        // While this object lives, next() hands out its values in order. The reseeding in between
        // must not disturb them.
        RandomSequence seq({ 0.75f, 0.10f });
        reseedFromTime();
        QCOMPARE(next(), 0.75f);
        QCOMPARE(next(), 0.10f);
        QCOMPARE(seq.remaining(), 0);
    }
    // The same seed must give the same numbers: eight are drawn and kept, then the generator is
    // reseeded and drawn from again.
    reseed(42);
    std::array<float, 8> first {};
    for (float &f : first)
        f = next();
    reseed(42);
    for (float f : first)
        QCOMPARE(next(), f);
    // Both start at the opposite end of the range, so the first draw replaces them.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 1000000; ++i) {
        const float r = next();
        // 0 may occur, 1 may not.
        QVERIFY(r >= 0.0f && r < 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // With a million even draws, about a thousand are expected within 0.001 of each end, so
    // missing one would point to a generator that does not cover its range.
    QVERIFY(lowest < 0.001f && highest > 0.999f);
    reseedFromTime();
    const float a = next();
    reseedFromTime();
    const float b = next();
    QVERIFY2(a != b, "two reseeds in quick succession draw independently");
}

void tst_Platform::clockOverride()
{
    {
        // One second and 500 ms after midnight on a leap day, hence the 1500 ms below.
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

// Makes a QApplication, which widgets need. The moc output is included below because the class
// with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(tst_Platform)
#include "tst_platform.moc"
