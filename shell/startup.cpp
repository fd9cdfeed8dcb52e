// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what the program sets once, before its first window: its name, icon and look.
#include "shell/startup.h"

#include "platform/application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

using namespace Qt::StringLiterals;

void setUpProgram()
{
    QApplication::setApplicationName(u"vertilada"_s);
    // Ties the windows to the menu entry vertilada.desktop, and so to its name and icon.
    QGuiApplication::setDesktopFileName(u"vertilada"_s);
    QIcon icon;
    for (int size : { 16, 22, 24, 32, 48, 64 }) {
        // The pixels as the build wrote them from desktop/icons: nothing to decode at start-up.
        const QResource pixels(u":/icons/vertilada-%1.argb"_s.arg(size));
        // Kept as they are, so that each new window hands them to the window system as they
        // stand.
        icon.addPixmap(QPixmap::fromImage(
            QImage(pixels.data(), size, size, QImage::Format_ARGB32), Qt::NoFormatConversion));
    }
    QApplication::setWindowIcon(icon);
    platform::setUpApplication();
}
