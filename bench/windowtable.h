// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the program's windows as the benchmarks read it: `drive --windows` writes it from
// shell/programs.h and from the windows themselves, once each has been shown; the floor and the
// scripts of bench/ read it, so that none of them keeps a list of windows of its own.
//
// JSON, {"windows": [ROW, …]}, the main window first and then the rows of shell/programs.h:
//   number   the window's number, 1 for the main window
//   title    its title
//   width, height, colour   its size in pixels, the menu bar included, and its client area's
//            colour as #rrggbb
//   openButton, menuButton  (the mini-program windows only) the name of the main window's button
//            that opens it, and of its own "Меню" button
#pragma once

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace bench {

// The literals of QString (u"…"_s), for bench/ only.
using namespace Qt::StringLiterals;

struct TableWindow
{
    int number = 0;
    QString title;
    int width = 0;
    int height = 0;
    QRgb colour = 0;
    QString openButton; // empty for the main window
    QString menuButton;
};

inline QByteArray windowTableJson(const QList<TableWindow> &windows)
{
    QJsonArray rows;
    for (const TableWindow &w : windows) {
        QJsonObject row { { u"number"_s, w.number }, { u"title"_s, w.title },
            { u"width"_s, w.width }, { u"height"_s, w.height },
            { u"colour"_s, QColor::fromRgb(w.colour).name() } };
        if (!w.openButton.isEmpty()) {
            row.insert(u"openButton"_s, w.openButton);
            row.insert(u"menuButton"_s, w.menuButton);
        }
        rows.append(row);
    }
    return QJsonDocument(QJsonObject { { u"windows"_s, rows } }).toJson();
}

// The windows of the table in path, or none where it cannot be read.
inline QList<TableWindow> readWindowTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TableWindow> windows;
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll())[u"windows"_s].toArray();
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        const QColor colour(row[u"colour"_s].toString());
        TableWindow w { row[u"number"_s].toInt(), row[u"title"_s].toString(),
            row[u"width"_s].toInt(), row[u"height"_s].toInt(), colour.rgb(),
            row[u"openButton"_s].toString(), row[u"menuButton"_s].toString() };
        if (w.number < 1 || w.width <= 0 || w.height <= 0 || !colour.isValid())
            return {};
        windows.append(w);
    }
    return windows;
}

} // namespace bench
