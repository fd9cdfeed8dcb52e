// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look, the same on every desktop: one style, the program's own fonts.
#include "platform/style.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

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

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element == CE_PushButton && button && widget
            && widget->property(solidButtonProperty).toBool()) {
            drawSolidButton(*button, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control == CC_GroupBox && box && widget
            && widget->property(plainFrameProperty).isValid()) {
            drawPlainFrame(*box, painter, widget->property(plainFrameProperty).value<QColor>());
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // A frame without a caption: its fill and a plain line around it.
    void drawPlainFrame(const QStyleOptionGroupBox &box, QPainter *painter, QColor fill) const
    {
        const QRect r = box.rect;
        if (fill.isValid())
            painter->fillRect(r, fill);
        const QColor line = QColor::fromRgb(0x808080);
        painter->fillRect(r.x(), r.y(), r.width(), 1, line);
        painter->fillRect(r.x(), r.bottom(), r.width(), 1, line);
        painter->fillRect(r.x(), r.y(), 1, r.height(), line);
        painter->fillRect(r.right(), r.y(), 1, r.height(), line);
    }

    // A coloured button: its fill, a plain border, the caption centred inside the border, and
    // the focus frame.
    void drawSolidButton(
        const QStyleOptionButton &button, QPainter *painter, const QWidget *widget) const
    {
        const bool enabled = button.state & State_Enabled;
        const bool pressed = button.state & (State_Sunken | State_On);
        const bool focused = button.state & State_HasFocus;
        QColor fill = button.palette.color(QPalette::Button);
        int width = 1;
        QColor border = QColor::fromRgb(0x7a7a7a);
        if (focused) {
            width = 2;
            border = QColor::fromRgb(0x000000);
        }
        if (pressed) {
            fill = fill.darker(115);
            width = 2;
            border = QColor::fromRgb(0x404040);
        }
        if (!enabled) {
            width = 1;
            border = QColor::fromRgb(0xa8a8a8);
        }
        const QRect r = button.rect;
        painter->fillRect(r, fill);
        painter->fillRect(r.x(), r.y(), r.width(), width, border);
        painter->fillRect(r.x(), r.bottom() - width + 1, r.width(), width, border);
        painter->fillRect(r.x(), r.y(), width, r.height(), border);
        painter->fillRect(r.right() - width + 1, r.y(), width, r.height(), border);

        QStyleOptionButton caption = button;
        caption.rect = r.adjusted(width, width, -width, -width);
        if (!enabled)
            caption.palette.setColor(QPalette::ButtonText, QColor::fromRgb(0x8c8c8c));
        baseStyle()->drawControl(CE_PushButtonLabel, &caption, painter, widget);
        if (focused) {
            // The style's focus frame, which it draws once the keyboard has moved the focus.
            QStyleOptionFocusRect frame;
            frame.QStyleOption::operator=(button);
            frame.rect = caption.rect;
            baseStyle()->drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
        }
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
