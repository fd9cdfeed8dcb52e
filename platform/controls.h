// The controls of the windows, each built from one line of a window's layout block, in twips.
#pragma once

#include "platform/twips.h"

#include <QLabel>
#include <QObject>
#include <QWidget>

#include <initializer_list>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {

class Form;

// A colour 0xRRGGBB, or none: the control keeps the toolkit's own look.
constexpr int NoColour = -1;

enum Extra : unsigned {
    Plain = 0,
    Bold = 1 << 0, // the bold caption font
    Border = 1 << 1, // a single-line border
    Centred = 1 << 2, // caption or text centred
    Stretch = 1 << 3, // an image scaled to the control's size
};
using Extras = unsigned;

// The bold caption font: a Cyrillic-capable sans-serif at 9.75 points, bold.
QFont boldCaptionFont();
// The program's default font, the same on every desktop so that the fixed layouts hold.
QFont defaultFont();

QPushButton *button(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    int colour = NoColour, Extras extras = Plain);
// Labels wrap their text; it is aligned left unless Centred.
QLabel *label(QWidget *parent, QStringView name, const QString &caption, TwipRect rect, int colour,
    Extras extras = Plain);
QLineEdit *textBox(
    QWidget *parent, QStringView name, TwipRect rect, int colour = NoColour, Extras extras = Plain);
QCheckBox *checkBox(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    int colour = NoColour, Extras extras = Plain);
// Option buttons with the same parent (a frame) exclude each other.
QRadioButton *optionButton(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    int colour = NoColour, Extras extras = Plain);
// A frame holds controls whose positions are relative to it; an empty caption draws none.
QGroupBox *frame(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    int colour, Extras extras = Plain);

// A picture that reports clicks. Without Stretch it is shown at its natural size.
class Image : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
// The picture is a resource path such as ":/assets/main-photo.jpg"; a stretched picture is
// decoded once, at the size it is shown.
Image *image(QWidget *parent, QStringView name, const QString &picture, TwipRect rect,
    Extras extras = Plain);

// A line one pixel wide in black between two points; it takes no clicks.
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

// A timer that runs from its creation and raises timer() every interval milliseconds.
class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(QObject *parent, int intervalMs);
    ~Timer() override;
    int interval() const { return ms; }
    // 0 stops the timer.
    void setInterval(int intervalMs);
    bool isRunning() const;
    // Raises the Timer event at once, as if the interval had passed.
    void fire();
    // Stops every timer of the program; used when the program ends.
    static void stopAll();

signals:
    void timer();

private:
    QTimer *qtimer;
    int ms = 0;
};
Timer *timer(QObject *parent, QStringView name, int intervalMs);

// Menus: a title on the window's menu bar, and its items in order.
QMenu *menu(Form *form, QStringView name, const QString &caption);
QAction *menuItem(QMenu *menu, QStringView name, const QString &caption);

} // namespace platform
