// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the least a Qt Widgets process can do to show what the main window shows.
// It is the yardstick of the program's start-up, memory and window openings.
//   floor            one 533 × 299 px window: the photograph in a 169 × 225 px label and a
//                    caption in each of the program's two fonts
//   floor --all      that window, then five empty windows of the mini-program windows' sizes and
//                    colours, each opened once and left for the floor window again; prints the
//                    peak resident memory
//   floor --open N   that window, then the empty window of mini-program window N opened for the
//                    first time and opened again; prints the nanoseconds of each opening
//   floor --clicks N that window; a click on it opens the empty window of mini-program window N,
//                    a click on that goes back, for the latency probe (bench/latency.py)
//   floor --box icon|plain   that window; a click on it shows a message box with a short text,
//                    with the error icon or without one, as the program's boxes are
//   floor --open N --layout FILE   the same with the widgets of the layout table in FILE, which
//                    `drive --layout N` wrote, in place of the empty window, and the program's
//                    main window's widgets in place of the floor's window (bench/layout.h)
#include "bench/layout.h"
#include "bench/paintwatch.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct EmptyWindow
{
    int width; // pixels of the client area
    int height;
    unsigned colour;
};

// The client areas and colours of the mini-program windows 2 to 6, with the menu bar's height,
// which the empty window fills in its colour.
constexpr int menuBarHeight = 18;
constexpr EmptyWindow emptyWindows[] = {
    { 403, 316, 0xFF8080 },
    { 519, 343, 0x80FF80 },
    { 625, 360, 0xFFC0FF },
    { 687, 264, 0x8080FF },
    { 688, 551, 0xFFFF00 },
};

void paintBackground(QWidget *widget, unsigned colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont font(double points, bool bold)
{
    QFont f;
    f.setFamilies({ u"Liberation Sans"_s, u"DejaVu Sans"_s, u"sans-serif"_s });
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

std::unique_ptr<QWidget> floorWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(u"Вертилада"_s);
    window->resize(533, 299);
    paintBackground(window.get(), 0xFFFF80);

    auto *photo = new QLabel(window.get());
    photo->setGeometry(24, 24, 169, 225);
    QImageReader reader(u":/floor/main-photo.jpg"_s);
    reader.setScaledSize(photo->size());
    photo->setPixmap(QPixmap::fromImage(reader.read()));

    auto *plain = new QLabel(u"Автор проекта"_s, window.get());
    plain->setGeometry(32, 256, 161, 25);
    plain->setFont(font(8.25, false));
    auto *bold = new QLabel(u"Выход"_s, window.get());
    bold->setGeometry(448, 248, 65, 41);
    bold->setFont(font(9.75, true));
    return window;
}

std::unique_ptr<QWidget> emptyWindow(int form)
{
    const EmptyWindow &e = emptyWindows[form - 2];
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(u"Пустое окно"_s);
    window->resize(e.width, e.height + menuBarHeight);
    paintBackground(window.get(), e.colour);
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    const int open = argc > 2 && std::strcmp(argv[1], "--open") == 0 ? std::atoi(argv[2]) : 0;
    const QString layout = open && argc > 4 && std::strcmp(argv[3], "--layout") == 0
        ? QString::fromLocal8Bit(argv[4])
        : QString();
    const int clicks = argc > 2 && std::strcmp(argv[1], "--clicks") == 0 ? std::atoi(argv[2]) : 0;
    const char *box = argc > 2 && std::strcmp(argv[1], "--box") == 0 ? argv[2] : nullptr;
    if (!all && !box && (open < 2 || open > 6) && (clicks < 2 || clicks > 6) && argc > 1) {
        std::fprintf(stderr,
            "usage: floor [--all | --open 2..6 [--layout FILE] | --clicks 2..6 | --box "
            "icon|plain]\n");
        return 2;
    }
    if (clicks || box) {
        std::unique_ptr<QWidget> main = floorWindow();
        std::unique_ptr<QWidget> empty;
        // Answers a click's release, as a button does.
        struct Clicks : QObject
        {
            std::function<void(QObject *)> answer;
            bool eventFilter(QObject *object, QEvent *event) override
            {
                if (event->type() == QEvent::MouseButtonRelease && object->isWidgetType()
                    && static_cast<QWidget *>(object)->isWindow())
                    answer(object);
                return false;
            }
        } filter;
        filter.answer = [&](QObject *object) {
            if (box) {
                QMessageBox message(
                    std::strcmp(box, "icon") == 0 ? QMessageBox::Critical : QMessageBox::NoIcon,
                    u"Калькулятор"_s, u"Деление на ноль невозможно"_s, QMessageBox::Ok, main.get());
                message.exec();
            } else if (object == main.get()) {
                main->hide();
                if (!empty)
                    empty = emptyWindow(clicks);
                empty->show();
            } else if (object == empty.get()) {
                empty->hide();
                main->show();
            }
        };
        app.installEventFilter(&filter);
        main->show();
        return QApplication::exec();
    }

    // With a layout table, the program's main window's widgets, so that the window opened
    // finds the toolkit as the program's window finds it.
    std::unique_ptr<QWidget> main;
    if (layout.isEmpty())
        main = floorWindow();
    else
        main = bench::buildFromLayout(layout, 0);
    if (!main) {
        std::fprintf(stderr, "floor: cannot read %s\n", qPrintable(layout));
        return 1;
    }
    main->show();
    if (!all && !open)
        return QApplication::exec();

    bench::PaintWatch watch;
    watch.wait(main.get());
    std::unique_ptr<QWidget> empty[7];
    // Hide the window shown, show the other, creating it the first time; as the program goes.
    auto go = [&](QWidget *from, int to) {
        from->hide();
        QWidget *target = to == 1 ? main.get() : (empty[to] ? empty[to].get() : nullptr);
        if (!target) {
            if (layout.isEmpty())
                empty[to] = emptyWindow(to);
            else
                empty[to] = bench::buildFromLayout(layout, 1);
            if (!empty[to]) {
                std::fprintf(stderr, "floor: cannot read %s\n", qPrintable(layout));
                std::exit(1);
            }
            target = empty[to].get();
        }
        target->show();
        return target;
    };

    return bench::measure(
        watch, all, open, [&](int form) { watch.wait(go(main.get(), form)); },
        [&](int form) { watch.wait(go(empty[form].get(), 1)); });
}
