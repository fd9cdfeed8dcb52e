// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's look, the same on every desktop: one style, the program's own fonts, and the
// frames, coloured buttons, borders and lines, all drawn here, in whole device pixels.
#include "platform/window/style.h"

#include "platform/window/fonts.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegion>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>

#ifndef VERTILADA_OK_ICON_SIZES
#error "the build names the message box icons' sizes (platform/CMakeLists.txt)"
#endif

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// What the builders of controls.cpp ask of the style, kept on the widget: the one reader is
// ProgramStyle below.
constexpr char solidButtonKey[] = "platform.solidButton"; // true: a coloured button
constexpr char programFrameKey[] = "platform.frameFill"; // the fill; invalid: none

// Lines and borders in whole device pixels. On a screen whose device pixel ratio is not a whole
// number, a line one logical pixel wide would fall between device pixels and be drawn one
// pixel wide on one side of a control and two (or none) on another. Here a logical pixel of a
// line is as many whole device pixels as the ratio holds (at least one), the same for every
// line and border of every window; a control's edges go to the device pixels its own area
// (and so its clipping) starts and ends at. At ratios 1 and 2 this is exactly what the
// toolkit draws.
class DevicePixels
{
public:
    explicit DevicePixels(QPainter *painter);

    // The device pixels that logical pixels of a line or border are wide.
    int width(int logicalPixels) const { return logicalPixels * unit; }
    // The device pixels of a rectangle of the painter's logical coordinates.
    QRect rect(const QRect &logical) const;
    // Fills device pixels.
    void fill(const QRect &device, const QColor &colour) const;
    // A border inside the device rectangle, width device pixels on each side.
    void border(const QRect &device, int width, const QColor &colour) const;
    // A straight line, width device pixels wide, from the pixel whose top left corner is from
    // to the pixel whose top left corner is to, both in device pixels (its ends included).
    void line(QPoint from, QPoint to, int width, const QColor &colour) const;

private:
    QPainter *painter;
    QTransform toDevice;
    int unit;
};

DevicePixels::DevicePixels(QPainter *painter)
    : painter(painter)
    , toDevice(painter->deviceTransform())
    // A whole number of device pixels for each logical one; the allowance keeps a ratio that
    // the screen's whole-pixel size has made a little less than 2 or 3 at 2 or 3.
    , unit(std::max(1, int(std::floor(painter->device()->devicePixelRatioF() + 0.01))))
{ }

QRect DevicePixels::rect(const QRect &logical) const
{
    // Each edge goes to the device pixel nearest to it, as the toolkit clips a widget's area.
    const QRectF d = toDevice.mapRect(QRectF(logical));
    return QRect(QPoint(qRound(d.left()), qRound(d.top())),
        QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1));
}

void DevicePixels::fill(const QRect &device, const QColor &colour) const
{
    painter->fillRect(toDevice.inverted().mapRect(QRectF(device)), colour);
}

void DevicePixels::border(const QRect &device, int width, const QColor &colour) const
{
    const QRect &r = device;
    fill(QRect(r.x(), r.y(), r.width(), width), colour);
    fill(QRect(r.x(), r.bottom() - width + 1, r.width(), width), colour);
    fill(QRect(r.x(), r.y(), width, r.height()), colour);
    fill(QRect(r.right() - width + 1, r.y(), width, r.height()), colour);
}

void DevicePixels::line(QPoint from, QPoint to, int width, const QColor &colour) const
{
    // In device pixels: the pen runs through the middle of the width pixels at each end.
    painter->save();
    painter->setWorldTransform(toDevice.inverted(), true);
    painter->setPen(QPen(colour, width));
    const qreal middle = 0.5 * width - 0.5;
    painter->drawLine(
        QPointF(from) + QPointF(middle, middle), QPointF(to) + QPointF(middle, middle));
    painter->restore();
}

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

#ifndef Q_OS_WIN
// The icon of a message box's "OK" button or its error icon, the same on every desktop: the
// toolkit's own pixels that the build compiled in (tools/boxiconpixels), at every size the
// toolkit has of it, as it draws them where the desktop's icon theme has no such icon.
QIcon compiledBoxIcon(QStyle::StandardPixmap which)
{
    const bool ok = which == QStyle::SP_DialogOkButton;
    // Width and height of each pixmap.
    static constexpr int okSizes[] = { VERTILADA_OK_ICON_SIZES };
    static constexpr int errorSizes[] = { VERTILADA_ERROR_ICON_SIZES };
    const std::span<const int> sizes = ok ? std::span<const int>(okSizes) : errorSizes;
    QIcon icon;
    for (size_t i = 0; i + 1 < sizes.size(); i += 2) {
        const int width = sizes[i];
        const int height = sizes[i + 1];
        const QResource pixels(
            u":/boxicons/%1-%2x%3.argb"_s.arg(ok ? u"ok"_s : u"error"_s).arg(width).arg(height));
        // Copied, so that the rows need not start on a word; the pixmap keeps the copy.
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || pixels.size() != image.sizeInBytes())
            return {};
        std::memcpy(image.bits(), pixels.data(), size_t(image.sizeInBytes()));
        icon.addPixmap(QPixmap::fromImage(std::move(image), Qt::NoFormatConversion));
    }
    return icon;
}
#endif

// Fusion, with the program's coloured buttons, frames and borders. Only the menu bar's extension
// arrow, which a window shows only when it is made too narrow for its menus, is read when it is
// first drawn: reading it asks every image plugin of the toolkit whether it reads the arrow's
// format. Kept for speed: each window's first opening loads no image plugin for an arrow it does
// not show. Kept for speed too: a message box's two icons are the toolkit's pixels compiled in;
// the toolkit would look them up in the desktop's icon theme first (the first box of a process
// reading the theme's index) and then load every image plugin to read the "OK" button's icon.
// Kept for speed too: the coloured buttons and the frames are drawn here rather than by a style
// sheet each, which Qt would parse, and polish and draw them through its style-sheet style, on
// every first opening of a window. What each saves: bench/README.md.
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
#ifndef Q_OS_WIN
        // On Windows a box shows the system's own icons, which the toolkit asks the system for.
        if ((which == SP_DialogOkButton || which == SP_MessageBoxCritical) && !option) {
            if (QIcon icon = compiledBoxIcon(which); !icon.isNull())
                return icon;
        }
#endif
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if (element == CE_PushButton && button && isSolidButton(widget)) {
            drawSolidButton(*button, painter, widget);
            return;
        }
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (element == CE_ShapedFrame && frame && frame->frameShape == QFrame::Box
            && !(frame->state & (State_Sunken | State_Raised))) {
            drawBox(*frame, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control == CC_GroupBox && box && isProgramFrame(widget)) {
            drawFrame(*box, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // A label's or a picture's border: a plain line in the text's colour.
    void drawBox(const QStyleOptionFrame &frame, QPainter *painter, const QWidget *widget) const
    {
        const QPalette::ColorRole role = widget ? widget->foregroundRole() : QPalette::WindowText;
        const DevicePixels device(painter);
        device.border(
            device.rect(frame.rect), device.width(frame.lineWidth), frame.palette.color(role));
    }

    // A frame: its fill, the line around it, and the caption set into the top line.
    void drawFrame(const QStyleOptionGroupBox &box, QPainter *painter, const QWidget *widget) const
    {
        const QRect r = box.rect;
        const QColor fill = widget->property(programFrameKey).value<QColor>();
        if (fill.isValid())
            painter->fillRect(r, fill);
        const DevicePixels device(painter);
        const int line = device.width(frameLook::line.width);
        if (box.text.isEmpty()) {
            device.border(device.rect(r), line, QColor::fromRgb(frameLook::line.colour));
            return;
        }
        const QFontMetrics &metrics = box.fontMetrics;
        // The text and a blank's room, as the toolkit measures a frame's caption.
        const QSize text = metrics.size(Qt::TextShowMnemonic, box.text + u' ');
        const QRect caption(r.x() + frameLook::captionLeft, r.y(),
            text.width() + 2 * frameLook::captionPadding, text.height());
        painter->save();
        // Without a fill to clear it, the line leaves the caption's place out.
        if (!fill.isValid())
            painter->setClipRegion(QRegion(r) - caption);
        device.border(device.rect(r.adjusted(0, metrics.height() / 2, 0, 0)), line,
            QColor::fromRgb(frameLook::line.colour));
        painter->restore();
        if (fill.isValid())
            painter->fillRect(caption, fill);
        QPalette palette = box.palette;
        if (box.textColor.isValid())
            palette.setColor(QPalette::WindowText, box.textColor);
        baseStyle()->drawItemText(painter,
            caption.adjusted(frameLook::captionPadding, 0, -frameLook::captionPadding, 0),
            Qt::AlignCenter | Qt::TextShowMnemonic, palette, box.state & State_Enabled, box.text,
            QPalette::WindowText);
    }

    // A coloured button: its fill, its border, the caption centred inside the border, and the
    // focus frame.
    void drawSolidButton(
        const QStyleOptionButton &button, QPainter *painter, const QWidget *widget) const
    {
        using namespace solidButton;
        const bool enabled = button.state & State_Enabled;
        const bool pressed = button.state & (State_Sunken | State_On);
        const bool focused = button.state & State_HasFocus;
        QColor fill = button.palette.color(QPalette::Button);
        BorderRule border = normal;
        if (focused)
            border = solidButton::focused;
        if (pressed) {
            fill = fill.darker(pressedDarker);
            border = solidButton::pressed;
        }
        if (!enabled)
            border = disabled;
        const QRect r = button.rect;
        painter->fillRect(r, fill);
        const DevicePixels device(painter);
        device.border(device.rect(r), device.width(border.width), QColor::fromRgb(border.colour));

        QStyleOptionButton caption = button;
        caption.rect = r.adjusted(border.width, border.width, -border.width, -border.width);
        if (!enabled)
            caption.palette.setColor(QPalette::ButtonText, QColor::fromRgb(disabledText));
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

void setUpStyle()
{
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(defaultFont());
}

void drawAsSolidButton(QPushButton *button)
{
    button->setProperty(solidButtonKey, true);
}

bool isSolidButton(const QWidget *widget)
{
    return widget && widget->property(solidButtonKey).toBool();
}

void drawAsProgramFrame(QGroupBox *frame, QColor fill)
{
    frame->setProperty(programFrameKey, fill);
}

bool isProgramFrame(const QWidget *widget)
{
    return widget && widget->property(programFrameKey).isValid();
}

void drawLine(QPainter *painter, const QRect &rect, QPoint from, QPoint to)
{
    const DevicePixels device(painter);
    const QRect area = device.rect(rect);
    const int width = device.width(1);
    if (from.y() == to.y()) {
        device.fill(QRect(area.left(), area.top(), area.width(), width), Qt::black);
        return;
    }
    if (from.x() == to.x()) {
        device.fill(QRect(area.left(), area.top(), width, area.height()), Qt::black);
        return;
    }
    // The end pixels in the corners of the device pixels that the points name.
    const auto corner = [&](QPoint p) {
        return QPoint(p.x() == rect.left() ? area.left() : area.right() - width + 1,
            p.y() == rect.top() ? area.top() : area.bottom() - width + 1);
    };
    device.line(corner(from), corner(to), width, Qt::black);
}

} // namespace platform
