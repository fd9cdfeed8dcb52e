// Вертилада: the program starts with its main window and ends on "Выход".
#include "platform/form.h"
#include "shell/windowset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vertilada"));
    platform::setUpApplication();
    WindowSet windows;
    windows.start();
    return QApplication::exec();
}
