// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what the program sets once, before its first window: its name, icon, look and the
// language of the toolkit's own texts.
#include "shell/startup.h"

#include "platform/seams/clock.h"
#include "platform/window/application.h"
#include "platform/workarounds/fontcheck.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QResource>
#include <QTranslator>

#ifndef VERTILADA_WINDOW_ICON_SIZES
#error "the build names the window icon's sizes (desktop/CMakeLists.txt)"
#endif

using namespace Qt::StringLiterals;

void setUpProgram()
{
    // On X11 the windows' class (WM_CLASS) is this name, capitalised as the convention has it; the
    // desktop entry's StartupWMClass names the same, so that task bars group the windows with
    // the program's launcher. The instance is the command's name, vertilada.
    QApplication::setApplicationName(u"Vertilada"_s);
    // The test hook of the installed program's tests: VERTILADA_TODAY=YYYY-MM-DD is today's date
    // for the whole run, so that what they expect does not change at midnight. It moves nothing
    // but the date the calendar counts from; any other value is ignored.
    if (const QDate day = QDate::fromString(qEnvironmentVariable("VERTILADA_TODAY"), Qt::ISODate);
        day.isValid())
        platform::fixToday(day);
    // Ties the windows to the menu entry vertilada.desktop, and so to its name and icon.
    QGuiApplication::setDesktopFileName(u"vertilada"_s);
    // Kept for speed: the icon's pixels are compiled in as tools/iconpixels wrote them from
    // desktop/icons at build time, so start-up decodes no PNG file. The windows carry the sizes
    // up to 64 px only: each new window hands every size to the window system, and launchers
    // take the large ones from the installed icons. What both save: bench/README.md.
    QIcon icon;
    for (int size : { VERTILADA_WINDOW_ICON_SIZES }) {
        const QResource pixels(u":/icons/vertilada-%1.argb"_s.arg(size));
        // Kept as they are, so that each new window hands them to the window system as they
        // stand.
        icon.addPixmap(QPixmap::fromImage(
            QImage(pixels.data(), size, size, QImage::Format_ARGB32), Qt::NoFormatConversion));
    }
    QApplication::setWindowIcon(icon);
    platform::setUpApplication();
    platform::warnIfNoCyrillicFont();

    // The toolkit's own texts, such as a text box's context menu ("Вставить"), in the language the
    // user's locale asks for (LC_ALL, LC_MESSAGES, LANG, LANGUAGE), from the toolkit's
    // translations (Debian's qt6-translations-l10n); in English where it has none.
    auto *toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(QLocale::system(), u"qtbase"_s, u"_"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
}
