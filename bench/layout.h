// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's layout as a table of plain widgets: what the instruction guard's floor of a first
// opening builds. The window driver writes the table of one of the program's windows
// (writeLayout); the floor builds the same widgets from it with plain Qt (buildFromLayout): the
// same kinds, places, texts, fonts, colours and menus, without the program's handlers, style or
// accessibility, so that it pays the toolkit's share of the window's first opening.
//
// One line a widget, its fields split by tabs, its text last and percent-encoded:
//   window  width height colour title      (the main window's table first, then the other's)
//   menu    title          (a menu of the menu bar)        item  text   (an item of the last menu)
//   widget  depth kind shown x y width height font-points bold colours autofill frame align text
// where depth is 1 for a control of the client area, 2 for one inside a frame; kind one of
// button, label, edit, check, radio, group, plain; colours the window, text and button colours as
// #rrggbb,#rrggbb,#rrggbb, or - where the widget has no palette of its own; font-points 0 where it
// has no font of its own.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace bench {

// The literals of QString (u"…"_s), for bench/ only.
using namespace Qt::StringLiterals;

namespace layout {

inline QString kindOf(const QWidget *w)
{
    if (qobject_cast<const QPushButton *>(w))
        return u"button"_s;
    if (qobject_cast<const QCheckBox *>(w))
        return u"check"_s;
    if (qobject_cast<const QRadioButton *>(w))
        return u"radio"_s;
    if (qobject_cast<const QLineEdit *>(w))
        return u"edit"_s;
    if (qobject_cast<const QGroupBox *>(w))
        return u"group"_s;
    if (qobject_cast<const QLabel *>(w))
        return u"label"_s;
    return u"plain"_s;
}

inline QString textOf(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

inline QString encode(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

inline QString decode(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toLatin1()));
}

inline void writeWidgets(QTextStream &out, const QWidget *parent, int depth)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        QString colours = u"-"_s;
        if (w->testAttribute(Qt::WA_SetPalette)) {
            const QPalette &p = w->palette();
            colours = p.color(QPalette::Window).name() + u',' + p.color(QPalette::WindowText).name()
                + u',' + p.color(QPalette::Button).name();
        }
        const bool ownFont = w->testAttribute(Qt::WA_SetFont);
        auto *frame = qobject_cast<const QFrame *>(w);
        auto *label = qobject_cast<const QLabel *>(w);
        auto *edit = qobject_cast<const QLineEdit *>(w);
        const int align = label ? int(label->alignment()) : edit ? int(edit->alignment()) : 0;
        out << "widget\t" << depth << '\t' << kindOf(w) << '\t' << int(!w->isHidden()) << '\t'
            << w->x() << '\t' << w->y() << '\t' << w->width() << '\t' << w->height() << '\t'
            << (ownFont ? w->font().pointSizeF() : 0.0) << '\t' << int(ownFont && w->font().bold())
            << '\t' << colours << '\t' << int(w->autoFillBackground()) << '\t'
            << (frame ? int(frame->frameShape()) : 0) << '\t' << align << '\t' << encode(textOf(w))
            << '\n';
        // A frame's controls; a text box's or a button's inner parts are the toolkit's own.
        if (qobject_cast<const QGroupBox *>(w))
            writeWidgets(out, w, depth + 1);
    }
}

} // namespace layout

// Writes the table of window, a main window with its controls in its central widget.
inline void writeLayout(QMainWindow *window, QIODevice *device)
{
    QTextStream out(device);
    QWidget *client = window->centralWidget();
    out << "window\t" << window->width() << '\t' << window->height() << '\t'
        << client->palette().color(QPalette::Window).name() << '\t'
        << layout::encode(window->windowTitle()) << '\n';
    if (QMenuBar *bar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAction *m : bar->actions()) {
            out << "menu\t" << layout::encode(m->text()) << '\n';
            if (m->menu()) {
                for (QAction *item : m->menu()->actions())
                    out << "item\t" << layout::encode(item->text()) << '\n';
            }
        }
    }
    layout::writeWidgets(out, client, 1);
}

// Where window's controls and menus are, in its own pixels, for the latency probe (drive.cpp).
inline void writeTargets(int form, QMainWindow *window)
{
    std::printf("title %d %s\n", form, qPrintable(layout::encode(window->windowTitle())));
    for (QWidget *w : window->centralWidget()->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->isWindow())
            continue;
        const QPoint middle = w->mapTo(window, w->rect().center());
        std::printf(
            "target %d %s %d %d\n", form, qPrintable(w->objectName()), middle.x(), middle.y());
    }
    QMenuBar *bar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return;
    const QList<QAction *> menus = bar->actions();
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const QPoint middle = bar->mapTo(window, bar->actionGeometry(menus[m]).center());
        std::printf("menu %d %d %d %d\n", form, int(m), middle.x(), middle.y());
        if (!menus[m]->menu())
            continue;
        const QList<QAction *> items = menus[m]->menu()->actions();
        for (qsizetype i = 0; i < items.size(); ++i)
            std::printf("item %d %d %d %s\n", form, int(m), int(i),
                qPrintable(layout::encode(items[i]->text())));
    }
}

// The window of the table in path, the first of the file or the one after it, built from plain
// Qt widgets; null if it cannot be read.
inline std::unique_ptr<QMainWindow> buildFromLayout(const QString &path, int index)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto window = std::make_unique<QMainWindow>();
    auto *client = new QWidget(window.get());
    QMenu *lastMenu = nullptr;
    QWidget *parents[8] = { client };
    QSize size;
    QTextStream in(&file);
    int windows = 0;
    for (QString line; in.readLineInto(&line);) {
        const QStringList f = line.split(u'\t');
        if (f[0] == u"window")
            ++windows;
        if (windows != index + 1)
            continue;
        if (f[0] == u"window" && f.size() == 5) {
            size = QSize(f[1].toInt(), f[2].toInt());
            QPalette palette = client->palette();
            palette.setColor(QPalette::Window, QColor(f[3]));
            client->setPalette(palette);
            client->setAutoFillBackground(true);
            window->setWindowTitle(layout::decode(f[4]));
        } else if (f[0] == u"menu" && f.size() == 2) {
            lastMenu = window->menuBar()->addMenu(layout::decode(f[1]));
        } else if (f[0] == u"item" && f.size() == 2 && lastMenu) {
            lastMenu->addAction(layout::decode(f[1]));
        } else if (f[0] == u"widget" && f.size() == 15) {
            const int depth = std::clamp(f[1].toInt(), 1, 7);
            QWidget *parent = parents[depth - 1] ? parents[depth - 1] : client;
            const QString &kind = f[2];
            const QString text = layout::decode(f[14]);
            QWidget *w;
            if (kind == u"button")
                w = new QPushButton(text, parent);
            else if (kind == u"check")
                w = new QCheckBox(text, parent);
            else if (kind == u"radio")
                w = new QRadioButton(text, parent);
            else if (kind == u"edit")
                w = new QLineEdit(text, parent);
            else if (kind == u"group")
                w = new QGroupBox(text, parent);
            else if (kind == u"label")
                w = new QLabel(text, parent);
            else
                w = new QWidget(parent);
            w->setGeometry(f[4].toInt(), f[5].toInt(), f[6].toInt(), f[7].toInt());
            if (const double points = f[8].toDouble(); points > 0) {
                QFont font = w->font();
                font.setPointSizeF(points);
                font.setBold(f[9] == u"1");
                w->setFont(font);
            }
            if (f[10] != u"-") {
                const QStringList c = f[10].split(u',');
                QPalette palette = w->palette();
                palette.setColor(QPalette::Window, QColor(c.value(0)));
                palette.setColor(QPalette::WindowText, QColor(c.value(1)));
                palette.setColor(QPalette::Button, QColor(c.value(2)));
                w->setPalette(palette);
            }
            w->setAutoFillBackground(f[11] == u"1");
            if (auto *frame = qobject_cast<QFrame *>(w))
                frame->setFrameShape(QFrame::Shape(f[12].toInt()));
            if (auto *label = qobject_cast<QLabel *>(w)) {
                label->setAlignment(Qt::Alignment(f[13].toInt()));
                label->setWordWrap(true);
            } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                edit->setAlignment(Qt::Alignment(f[13].toInt()));
            }
            w->setVisible(f[3] == u"1");
            parents[depth] = w;
        }
    }
    window->setCentralWidget(client);
    window->resize(size);
    return window;
}

} // namespace bench
