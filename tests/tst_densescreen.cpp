// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a dense screen: two offscreen screens side by side, the first of device pixel
// ratio 2 and the second of ratio 1, on which the photograph and the calculator's lines must be
// drawn from the device's pixels, not blown up from a 1x rendering.
#include "platform/window/controls.h"
#include "shell/windowset.h"
#include "testutil.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

using namespace platform;

namespace {

// The device pixels of the photograph as a grab of its label shows them, inside its border.
QImage photographPixels(Image *photo)
{
    const QPixmap grab = photo->grab();
    const qreal ratio = grab.devicePixelRatio();
    const QRect inside = photo->contentsRect();
    const QRect device(inside.topLeft() * ratio, inside.size() * ratio);
    QImage pixels = grab.toImage().copy(device).convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1); // compared as pixels, with the source's
    return pixels;
}

QImage sourceDecodedAt(QSize size)
{
    QImageReader reader(u":/assets/main-photo.jpg"_s);
    reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The rows of device pixels in which column x of the grab is black.
QList<int> blackRows(QWidget *widget, int x)
{
    const QImage shot = widget->grab().toImage();
    QList<int> rows;
    for (int y = 0; y < shot.height(); ++y) {
        if (shot.pixel(x, y) == qRgb(0, 0, 0))
            rows.append(y);
    }
    return rows;
}

} // namespace

class tst_DenseScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void photographIsDecodedAtTheDevicePixels();
    void photographIsDecodedAgainOnAScreenOfAnotherRatio();
    void linesAreOneLogicalPixelWide();

private:
    WindowSet set;
};

void tst_DenseScreen::initTestCase()
{
    setUpTestApplication();
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    QCOMPARE(QGuiApplication::screens().at(1)->devicePixelRatio(), 1.0);
}

void tst_DenseScreen::photographIsDecodedAtTheDevicePixels()
{
    set.goTo(1);
    QWidget *window = set.form(1);
    QCOMPARE(window->screen(), QGuiApplication::primaryScreen());
    auto *photo = child<Image>(window, u"Image1");
    QCOMPARE(photo->contentsRect().size(), QSize(167, 223));
    QCOMPARE(photo->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(photo->pixmap().size(), QSize(334, 446));
    QVERIFY2(photo->isFromRendition(), "the build decoded the photograph at this size");

    const QImage shown = photographPixels(photo);
    QCOMPARE(shown.size(), QSize(334, 446));
    // Pixel for pixel the source decoded at 334 × 446, and so not its 167 × 223 decoding blown
    // up, which differs from it (the comparison would see the soft picture).
    const QImage sharp = sourceDecodedAt({ 334, 446 });
    const QImage blownUp = sourceDecodedAt({ 167, 223 }).scaled(334, 446);
    QVERIFY(sharp != blownUp);
    QVERIFY2(shown == sharp, "the photograph shows the source decoded at twice its logical size");
}

void tst_DenseScreen::photographIsDecodedAgainOnAScreenOfAnotherRatio()
{
    set.goTo(1);
    QWidget *window = set.form(1);
    auto *photo = child<Image>(window, u"Image1");
    QScreen *plain = QGuiApplication::screens().at(1);
    const QPoint home = window->pos();

    window->move(plain->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(window->screen(), plain);
    QCOMPARE(photographPixels(photo), sourceDecodedAt({ 167, 223 }));
    QCOMPARE(photo->pixmap().size(), QSize(167, 223));
    QVERIFY(photo->isFromRendition());

    window->move(home);
    QTRY_COMPARE(window->screen(), QGuiApplication::primaryScreen());
    QCOMPARE(photographPixels(photo), sourceDecodedAt({ 334, 446 }));
}

void tst_DenseScreen::linesAreOneLogicalPixelWide()
{
    set.goTo(3);
    QWidget *window = set.form(3);
    QCOMPARE(window->screen(), QGuiApplication::primaryScreen());
    // The minus sign of the second row, one logical pixel high: two device pixels, both black,
    // from 1320 to 1800 twips along.
    auto *minus = child<Line>(window, u"Line4");
    QCOMPARE(minus->height(), 1);
    QCOMPARE(blackRows(minus, 0), QList<int>({ 0, 1 }));
    QCOMPARE(blackRows(minus, 2 * minus->width() - 1), QList<int>({ 0, 1 }));
    // The slash of the fourth row: each row of device pixels crosses two of them, as wide as a
    // logical pixel.
    auto *slash = child<Line>(window, u"Line7");
    const QImage shot = slash->grab().toImage();
    for (int y = 4; y < shot.height() - 4; ++y) {
        int black = 0;
        for (int x = 0; x < shot.width(); ++x)
            black += shot.pixel(x, y) == qRgb(0, 0, 0);
        QVERIFY2(black >= 2, qPrintable(u"row %1 of the slash"_s.arg(y)));
    }
}

int main(int argc, char *argv[])
{
    // Two screens of the offscreen platform, 1280 × 1024 each, the second right of the first;
    // the first at ratio 2, the second at 1. Set before the application reads them.
#ifdef Q_OS_WIN
    // The platform's arguments end at a colon, and a Windows path has one after its drive: there
    // the file is named from the current folder.
    QTemporaryDir dir(u"densescreen-XXXXXX"_s);
    const QString config = QDir::current().relativeFilePath(dir.filePath(u"screens.json"_s));
#else
    QTemporaryDir dir;
    const QString config = dir.filePath(u"screens.json"_s);
#endif
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({ "screens": [
    { "name": "dense", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96 },
    { "name": "plain", "x": 1280, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96 } ] })")
            < 0)
        qFatal("cannot write %s", qPrintable(config));
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "dense=2;plain=1");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    QApplication app(argc, argv);
    tst_DenseScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_densescreen.moc"
