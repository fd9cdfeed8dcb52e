// Вертилада: the program starts with its main window and ends on "Выход".
#include "platform/form.h"
#include "shell/windowset.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"vertilada"_s);
    // Ties the windows to the menu entry vertilada.desktop, and so to its name and icon.
    QGuiApplication::setDesktopFileName(u"vertilada"_s);
    QIcon icon;
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        // The pixels as the build wrote them from desktop/icons: nothing to decode at start-up.
        const QResource pixels(u":/icons/vertilada-%1.argb"_s.arg(size));
        icon.addPixmap(QPixmap::fromImage(
            QImage(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied)));
    }
    QApplication::setWindowIcon(icon);
    platform::setUpApplication();
    WindowSet windows;
    windows.start();
    return QApplication::exec();
}
