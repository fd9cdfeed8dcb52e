// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the least a Qt Widgets process can do to show what the main window shows.
// It is the yardstick of the program's start-up, memory and window openings.
//   floor            one 533 × 299 px window: the photograph in a 169 × 225 px label and a
//                    caption in each of the program's two fonts
//   floor --all --windows FILE   that window, then an empty window of each mini-program
//                    window's size and colour, each opened once and left for the floor window
//                    again; prints the peak resident memory
//   floor --open N --windows FILE   that window, then the empty window of mini-program window N
//                    opened for the first time and opened again; prints the nanoseconds of each
//                    opening
//   floor --clicks N --windows FILE   that window; a click on it opens the empty window of
//                    mini-program window N, a click on that goes back, for the latency probe
//                    (bench/latency.py)
//   floor --box icon|plain   that window; a click on it shows a message box with a short text,
//                    with the error icon or without one, as the program's boxes are
//   floor --open N --layout FILE   the same with the widgets of the layout table in FILE, which
//                    `drive --layout N` wrote, in place of the empty window, and the program's
//                    main window's widgets in place of the floor's window (bench/layout.h)
// The mini-program windows, their sizes and colours are those of the table of windows in FILE,
// which `drive --windows` wrote (bench/windowtable.h): the floor links nothing of the program.
// Its own window stands for the main window's photograph and fonts, and keeps its own size.
#include "bench/layout.h"
#include "bench/paintwatch.h"
#include "bench/windowtable.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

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

// The empty window of the table's window w: the whole window, its menu bar's place too, in the
// colour of its client area.
std::unique_ptr<QWidget> emptyWindow(const bench::TableWindow &w)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(u"Пустое окно"_s);
    window->resize(w.width, w.height);
    paintBackground(window.get(), w.colour);
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The value after option, wherever it stands, or null.
    const auto valueOf = [&](const char *option) -> const char * {
        for (int i = 1; i + 1 < argc; ++i) {
            if (std::strcmp(argv[i], option) == 0)
                return argv[i + 1];
        }
        return nullptr;
    };
    const auto numberAfter
        = [&](const char *option) { return valueOf(option) ? std::atoi(valueOf(option)) : 0; };
    const bool all = std::any_of(
        argv + 1, argv + argc, [](const char *a) { return std::strcmp(a, "--all") == 0; });
    const int open = numberAfter("--open");
    const int clicks = numberAfter("--clicks");
    const char *box = valueOf("--box");
    const QString layout
        = open && valueOf("--layout") ? QString::fromLocal8Bit(valueOf("--layout")) : QString();
    const QList<bench::TableWindow> table = valueOf("--windows")
        ? bench::readWindowTable(QString::fromLocal8Bit(valueOf("--windows")))
        : QList<bench::TableWindow>();
    // The mini-program windows of the table, by their numbers.
    std::map<int, bench::TableWindow> windows;
    for (const bench::TableWindow &w : table) {
        if (w.number > 1)
            windows[w.number] = w;
    }
    const bool known = windows.count(open ? open : clicks) > 0;
    const bool usable = argc == 1 || box || (all && !windows.empty())
        || (open >= 2 && (known || !layout.isEmpty())) || (clicks && known);
    if (!usable) {
        std::fprintf(stderr,
            "usage: floor [--all --windows FILE | --open N (--windows FILE | --layout FILE) | "
            "--clicks N --windows FILE | --box icon|plain]\n"
            "  FILE of --windows: the table that `drive --windows` writes; N a window of it\n");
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
                    empty = emptyWindow(windows[clicks]);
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
    std::map<int, std::unique_ptr<QWidget>> empty;
    // Hide the window shown, show the other, creating it the first time; as the program goes.
    auto go = [&](QWidget *from, int to) {
        from->hide();
        QWidget *target = to == 1 ? main.get() : empty[to].get();
        if (!target) {
            if (layout.isEmpty())
                empty[to] = emptyWindow(windows[to]);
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

    const auto openEmpty = [&](int form) { watch.wait(go(main.get(), form)); };
    const auto backToMain = [&](int form) { watch.wait(go(empty[form].get(), 1)); };
    if (all) {
        std::vector<int> forms;
        for (const auto &[number, w] : windows)
            forms.push_back(number);
        return bench::measureMemory(watch, forms, openEmpty, backToMain);
    }
    return bench::measureOpening(watch, open, openEmpty, backToMain);
}
