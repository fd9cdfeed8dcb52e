// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt 6.4's platform of the browser (WebAssembly) lacks, given by the program itself.
// Where: Qt 6.4's browser platform, in the browser build only (scripts/build-web).
// Symptom: no font but Qt's own, the browser's languages for the locale, every window in the
// page's corner, a message box without the keyboard, and «Выход» leaving a frozen picture.
// Test: the browser test (tests/web/drive.mjs): every window against the desktop's screenshot,
// the page's title, message boxes closed by Enter, and the page's end after «Выход».
// Goes when: Qt's browser platform reads the system's fonts and regional settings, places and
// activates windows itself, and returns from the event loop.
#include "platform/workarounds/browser.h"

#include <QCoreApplication>

#ifdef Q_OS_WASM
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QLocale>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
#include <QResource>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include <emscripten.h>

#include <algorithm>

// The page's hooks (packaging/web/library.js): a window shown, with its title, its area and the
// top of its client area (under the menu bar); a message box shown or closed, with its title and
// area. All in the page's pixels.
extern "C" void vertilada_window_shown(
    const char *title, int x, int y, int width, int height, int clientTop);
extern "C" void vertilada_box_shown(
    const char *title, bool shown, int x, int y, int width, int height);
#endif

using namespace Qt::StringLiterals;

namespace platform {

#ifdef Q_OS_WASM
namespace {

// The page has no window manager: each of the program's windows is placed in the middle of the
// page as it is first shown, and the page learns of every window shown, for its tab's title.
class PlaceWindows : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || !object->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(object);
        if (!widget->isWindow())
            return false;
        if (auto *box = qobject_cast<QDialog *>(widget)) {
            if (type == QEvent::Hide) {
                // Once the box has gone, another box still open takes the keyboard, or else the
                // window under the box, as from a window manager; then the page learns that the
                // box has closed.
                QWidget *under = box->parentWidget() ? box->parentWidget()->window() : nullptr;
                QMetaObject::invokeMethod(
                    this,
                    [under = QPointer<QWidget>(under), title = box->windowTitle()] {
                        if (QWidget *open = QApplication::activeModalWidget();
                            open && open->isVisible())
                            open->activateWindow();
                        else if (under && under->isVisible())
                            under->activateWindow();
                        vertilada_box_shown(title.toUtf8().constData(), false, 0, 0, 0, 0);
                    },
                    Qt::QueuedConnection);
            } else {
                // The box takes the keyboard, which the page's platform gives no new window of
                // itself; and the page is told once the box has placed itself over its window,
                // after its own show.
                QMetaObject::invokeMethod(
                    this,
                    [box = QPointer<QDialog>(box)] {
                        if (box && box->isVisible()) {
                            box->activateWindow();
                            tellBox(box, true);
                        }
                    },
                    Qt::QueuedConnection);
            }
        } else if (auto *window = qobject_cast<QMainWindow *>(widget);
                   window && type == QEvent::Show) {
            place(window);
        }
        return false;
    }

private:
    static void place(QMainWindow *window)
    {
        if (!window->property(placedProperty).toBool()) {
            window->setProperty(placedProperty, true);
            const QRect page = window->screen()->availableGeometry();
            // The frame is the title bar that the platform draws above the window.
            const QSize outer = window->frameGeometry().size();
            window->move(page.x() + std::max(0, (page.width() - outer.width()) / 2),
                page.y() + std::max(0, (page.height() - outer.height()) / 2));
        }
        const QRect area = window->geometry();
        const QWidget *client = window->centralWidget();
        vertilada_window_shown(window->windowTitle().toUtf8().constData(), area.x(), area.y(),
            area.width(), area.height(), client ? client->y() : 0);
    }

    static void tellBox(const QDialog *box, bool shown)
    {
        const QRect area = box->geometry();
        vertilada_box_shown(box->windowTitle().toUtf8().constData(), shown, area.x(), area.y(),
            area.width(), area.height());
    }

    static constexpr const char *placedProperty = "vertiladaPlaced";
};

} // namespace

void setUpBrowser()
{
    // The page has no fonts of a system: the program's own, compiled in uncompressed, are read
    // where they lie.
    for (const QString &file :
        { u":/fonts/LiberationSans-Regular.ttf"_s, u":/fonts/LiberationSans-Bold.ttf"_s }) {
        const QResource font(file);
        QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(font.data()), qsizetype(font.size())));
    }
    // The browser's languages would choose the locale: the program's users are Russian, as the
    // desktop's regional settings are.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto *toolkit = new QTranslator(QCoreApplication::instance());
    if (toolkit->load(u":/translations/qtbase_ru.qm"_s))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
    qApp->installEventFilter(new PlaceWindows(qApp));
}

void leaveEventLoop(int status)
{
    // The page's onExit shows that the program has ended (packaging/web/loader.js).
    emscripten_force_exit(status);
}

#else

void setUpBrowser()
{ }

void leaveEventLoop(int status)
{
    QCoreApplication::exit(status);
}

#endif

} // namespace platform
