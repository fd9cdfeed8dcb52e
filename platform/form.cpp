// Form: a top-level window of the program with a client area laid out in twips.
#include "platform/form.h"

#include <QCloseEvent>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace platform {

Form::Form(Navigator *navigator, const QString &title, TwipSize clientSize, unsigned colour,
    bool hasMenuBar)
    : nav(navigator)
    , clientArea(new QWidget(this))
    , size(clientSize)
    , hasMenu(hasMenuBar)
{
    setWindowTitle(title);
    clientArea->setObjectName(u"client"_s);
    QPalette palette = clientArea->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    clientArea->setPalette(palette);
    clientArea->setAutoFillBackground(true);
    setCentralWidget(clientArea);
    if (hasMenu)
        menuBar()->setObjectName(u"menuBar"_s);
    resize(size.toPixels());
}

void Form::setVisible(bool visible)
{
    if (visible && !loaded) {
        loaded = true;
        // The menus are complete by now, so the client area can get its exact size.
        const int menuHeight = hasMenu ? menuBar()->sizeHint().height() : 0;
        resize(size.toPixels() + QSize(0, menuHeight));
        onLoad();
    }
    QMainWindow::setVisible(visible);
}

void Form::closeEvent(QCloseEvent *event)
{
    // The program decides what the close button means; the window itself never closes.
    event->ignore();
    if (nav)
        nav->closeRequested(this);
}

} // namespace platform

#include "platform/controls.h"

#include <QApplication>
#include <QStyleFactory>

namespace platform {

void setUpApplication()
{
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setFont(defaultFont());
    // The program ends on "Выход" only; hiding windows while going between them must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace platform
