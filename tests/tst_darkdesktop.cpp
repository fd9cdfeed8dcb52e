// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// On a dark desktop the program looks as on a light one, pixel for pixel: every window, its menus
// and its message boxes keep black texts on the program's colours. A dark theme reaches the
// toolkit as palettes: one for the application, whose roles fill what the program leaves open,
// and one for each kind of widget it colours (menus, labels, text boxes, buttons…). The suite
// starts the program with the palettes of a dark theme in place and takes every picture, then
// takes them again on a light desktop (the toolkit's light palette) and once more after the
// desktop has turned dark while the program runs, each time with windows made afresh.
#include "platform/seams/clock.h"
#include "platform/window/style.h"
#include "shell/windowset.h"
#include "testutil.h"
#include "testwindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>

#include <memory>
#include <utility>

using namespace platform;

namespace {

constexpr QPalette::ColorGroup groups[]
    = { QPalette::Active, QPalette::Inactive, QPalette::Disabled };

// What a dark theme gives: light texts on dark backgrounds, in every role of every group.
QPalette darkPalette()
{
    QPalette dark;
    for (const QPalette::ColorGroup group : groups) {
        const bool disabled = group == QPalette::Disabled;
        for (const QPalette::ColorRole text :
            { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                QPalette::HighlightedText, QPalette::ToolTipText, QPalette::PlaceholderText })
            dark.setColor(group, text, disabled ? QColor(0x82, 0x82, 0x82) : QColor(0xf0f0f0));
        for (const QPalette::ColorRole background :
            { QPalette::Window, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipBase })
            dark.setColor(group, background, QColor(0x323232));
        dark.setColor(group, QPalette::Base, QColor(0x242424));
        dark.setColor(group, QPalette::Light, QColor(0x4b4b4b));
        dark.setColor(group, QPalette::Midlight, QColor(0x2a2a2a));
        dark.setColor(group, QPalette::Mid, QColor(0x262626));
        dark.setColor(group, QPalette::Dark, QColor(0x212121));
        dark.setColor(group, QPalette::Shadow, QColor(0x181818));
        dark.setColor(group, QPalette::Highlight, QColor(0x308cc6));
        dark.setColor(group, QPalette::Link, QColor(0x308cc6));
        dark.setColor(group, QPalette::LinkVisited, QColor(0x9b59b6));
    }
    return dark;
}

// The kinds of widget that a desktop's theme gives palettes of their own.
const char *const themedKinds[] = { "QAbstractButton", "QCheckBox", "QRadioButton", "QLabel",
    "QGroupBox", "QMenu", "QMenuBar", "QLineEdit", "QMessageBoxLabel", "QTextEdit" };

// The desktop's palettes: the application's and each kind's.
void setDesktop(const QPalette &palette)
{
    QApplication::setPalette(palette);
    for (const char *kind : themedKinds)
        QApplication::setPalette(palette, kind);
    QCoreApplication::processEvents();
}

} // namespace

class tst_DarkDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void paletteIsTheLightDesktops();
    void picturesAsOnALightDesktop_data();
    void picturesAsOnALightDesktop();
    void openWindowKeepsItsLook();

private:
    QList<Picture> light, darkened, startedDark;
    std::unique_ptr<ClockOverride> clock;
};

void tst_DarkDesktop::initTestCase()
{
    // The caret is drawn in every picture alike, and the calendar shows one day.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    clock = std::make_unique<ClockOverride>(QDate(2024, 2, 29));
    // The program starts on a dark desktop.
    setDesktop(darkPalette());
    setUpTestApplication();
    QCoreApplication::processEvents();
    startedDark = takeWindowPictures(this);
    // The desktop turns light: the toolkit's light palette, for the application only.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(fusion->standardPalette());
    QCoreApplication::processEvents();
    light = takeWindowPictures(this);
    // The desktop turns dark again while the program runs.
    setDesktop(darkPalette());
    darkened = takeWindowPictures(this);
}

void tst_DarkDesktop::paletteIsTheLightDesktops()
{
    // The program's palette is the toolkit's light one, which the offscreen platform's desktop
    // gives and the windows were coloured against, in every role of every group; the
    // application has it, and so has each kind of widget that a theme colours.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    const QPalette standard = fusion->standardPalette();
    const QPalette &program = programPalette();
    // As the screen shows a colour: its eight bits a channel (the toolkit's shades are finer).
    const auto shown
        = [](const QBrush &brush) { return std::pair(brush.style(), brush.color().rgba()); };
    for (const QPalette::ColorGroup group : groups) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            const QString where = u"group %1, role %2"_s.arg(int(group)).arg(r);
            QVERIFY2(program.isBrushSet(group, role), qPrintable(where));
            QVERIFY2(shown(program.brush(group, role)) == shown(standard.brush(group, role)),
                qPrintable(where));
            QVERIFY2(QApplication::palette().brush(group, role) == program.brush(group, role),
                qPrintable(where));
            for (const char *kind : themedKinds) {
                QVERIFY2(
                    QApplication::palette(kind).brush(group, role) == program.brush(group, role),
                    qPrintable(where + u", "_s + QLatin1StringView(kind)));
            }
        }
    }
}

void tst_DarkDesktop::picturesAsOnALightDesktop_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("index");
    QCOMPARE(darkened.size(), light.size());
    QCOMPARE(startedDark.size(), light.size());
    for (qsizetype i = 0; i < light.size(); ++i) {
        QTest::addRow("darkened: %s", qPrintable(light[i].what)) << u"darkened"_s << int(i);
        QTest::addRow("started dark: %s", qPrintable(light[i].what)) << u"started-dark"_s << int(i);
    }
}

void tst_DarkDesktop::picturesAsOnALightDesktop()
{
    QFETCH(QString, desktop);
    QFETCH(int, index);
    const QImage &expected = light[index].image;
    const QImage &actual = (desktop == u"darkened" ? darkened : startedDark)[index].image;
    QVERIFY(!expected.isNull());
    QCOMPARE(actual.size(), expected.size());
    if (actual != expected) {
        const QString stem = u"%1/dark-%2-%3"_s.arg(QDir::tempPath(), desktop, light[index].what)
                                 .replace(u' ', u'-');
        expected.save(stem + u"-light.png"_s);
        actual.save(stem + u"-dark.png"_s);
        QFAIL(qPrintable(u"the pictures differ; see %1-*.png"_s.arg(stem)));
    }
}

void tst_DarkDesktop::openWindowKeepsItsLook()
{
    // The restaurant shown, a menu dropped down, while the desktop turns dark and light again.
    WindowSet windows;
    windows.goTo(4);
    Form *f = windows.form(4);
    QMenu *menu = f->findChild<QMenuBar *>()->actions().constFirst()->menu();
    menu->popup(f->mapToGlobal(QPoint(0, 0)));
    const QImage window = pictureOf(f), dropped = pictureOf(menu);
    setDesktop(darkPalette());
    QVERIFY(pictureOf(f) == window);
    QVERIFY(pictureOf(menu) == dropped);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    setDesktop(fusion->standardPalette());
    QVERIFY(pictureOf(f) == window);
    menu->hide();
}

QTEST_MAIN(tst_DarkDesktop)
#include "tst_darkdesktop.moc"
