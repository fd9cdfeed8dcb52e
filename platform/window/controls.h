// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the windows, each built from one line of a window's layout block, in twips.
#pragma once

#include "platform/window/picture.h"
#include "platform/window/twips.h"

#include <QLabel>
#include <QObject>
#include <QWidget>

#include <QRgb>

#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace platform {

class Form;

// A control's colour 0xRRGGBB, or none: the control keeps the toolkit's own look.
using Colour = std::optional<QRgb>;
inline constexpr Colour NoColour = std::nullopt;

enum Extra : unsigned {
    Plain = 0,
    Bold = 1 << 0, // the bold caption font
    Border = 1 << 1, // a single-line border
    Centred = 1 << 2, // caption or text centred
    Stretch = 1 << 3, // an image scaled to the control's size
};
Q_DECLARE_FLAGS(Extras, Extra)

QPushButton *button(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour = NoColour, Extras extras = Plain);
// Labels wrap their text; it is aligned left unless Centred.
QLabel *label(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour, Extras extras = Plain);
// A text box holds at most this many characters (UTF-16 code units).
inline constexpr int TextBoxMaxLength = 32767;
QLineEdit *textBox(QWidget *parent, QStringView name, TwipRect rect, Colour colour = NoColour,
    Extras extras = Plain);
QCheckBox *checkBox(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour = NoColour, Extras extras = Plain);
// Option buttons with the same parent (a frame) exclude each other.
QRadioButton *optionButton(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour = NoColour, Extras extras = Plain);
// A frame holds controls whose positions are relative to it; an empty caption draws none.
QGroupBox *frame(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour, Extras extras = Plain);

// The picture is a resource path such as ":/assets/main-photo.jpg"; a stretched picture is
// decoded once, at the size it is shown, and again only if its window goes to a screen of
// another pixel density.
Image *image(QWidget *parent, QStringView name, const QString &picture, TwipRect rect,
    Extras extras = Plain);

// A line one logical pixel wide in black between two points, drawn by the program's style in
// whole device pixels (platform/window/style.h); it takes no clicks.
class Line : public QWidget
{
    Q_OBJECT
public:
    Line(QWidget *parent, TwipPoint from, TwipPoint to);
    QPoint from() const { return start; }
    QPoint to() const { return end; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint start; // in the parent's pixels
    QPoint end;
};
Line *line(QWidget *parent, QStringView name, TwipPoint from, TwipPoint to);

// Menus: a title on the window's menu bar, and its items in order.
QMenu *menu(Form *form, QStringView name, const QString &caption);
QAction *menuItem(QMenu *menu, QStringView name, const QString &caption);

} // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::Extras)
