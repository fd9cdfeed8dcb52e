// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look, the same on every desktop: one style, the program's own fonts.
#include "platform/application.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QIconEngine>
#include <QProxyStyle>
#include <QStyleFactory>

#include <optional>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// A standard icon of a style, made only when it is first drawn or measured.
class LaterIcon : public QIconEngine
{
public:
    LaterIcon(const QStyle *style, QStyle::StandardPixmap which)
        : style(style)
        , which(which)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new LaterIcon(style, which); }

private:
    const QIcon &icon()
    {
        if (!made)
            made = style->standardIcon(which);
        return *made;
    }

    const QStyle *style;
    QStyle::StandardPixmap which;
    std::optional<QIcon> made;
};

// Fusion. Only the menu bar's extension arrow, which a window shows only when it is made too
// narrow for its menus, is read when it is first drawn: reading it asks every image plugin of
// the toolkit whether it reads the arrow's format. Kept for speed: it saves each window's first
// opening about 1.3 M instructions (Form2's went from 8.7 M to 7.4 M; bench/README.md).
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle()
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
    { }

    QIcon standardIcon(
        StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new LaterIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void setUpApplication()
{
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(defaultFont());
    // The program ends on "Выход" only; hiding windows while going between them must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace platform
