// Вертилада: the program starts with its main window and ends on "Выход".
#include "platform/display.h"
#include "shell/startup.h"
#include "shell/windowset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    platform::Application app(argc, argv);
    setUpProgram();
    WindowSet windows;
    windows.start();
    return QApplication::exec();
}
