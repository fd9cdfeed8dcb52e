// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the windows, each built from one line of a window's layout block, in twips.
#include "platform/window/controls.h"

#include "platform/window/fonts.h"
#include "platform/window/form.h"
#include "platform/window/style.h"
#include "platform/workarounds/keyboard.h"
#include "platform/workarounds/menuclose.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextOption>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

template <typename W> W *place(W *widget, QStringView name, TwipRect rect, Extras extras)
{
    const bool inFrame = isProgramFrame(widget->parentWidget());
    if (inFrame) {
        // The controls of a frame take the program's palette, not the window's: an option
        // button's circle is drawn in its shades.
        QPalette palette = QApplication::palette();
        palette.setResolveMask(~QPalette::ResolveMask(0));
        widget->setPalette(palette);
    }
    widget->setObjectName(name.toString());
    widget->setGeometry(rect.toPixels());
    if (extras & Bold)
        widget->setFont(boldCaptionFont());
    else if (inFrame) {
        // The program's font, whatever the frame's: a bold frame's caption only is bold.
        QFont font = QApplication::font();
        font.setResolveMask(QFont::AllPropertiesResolved);
        widget->setFont(font);
    }
    return widget;
}

void fillBackground(QWidget *widget, Colour colour, QPalette::ColorRole role = QPalette::Window)
{
    if (!colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgb(*colour));
    widget->setPalette(palette);
    if (role == QPalette::Window) {
        // Check boxes and option buttons would otherwise fill with the style's button colour.
        widget->setBackgroundRole(QPalette::Window);
        widget->setAutoFillBackground(true);
    }
}

Qt::Alignment horizontal(Extras extras)
{
    return (extras & Centred) ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A label whose text wraps at blanks; a text of one word, such as a long number, fills each line
// and goes on in the next, so that nothing of it is cut off at the label's edge.
class WrappingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const Qt::Alignment align = alignment();
        const bool oneWord
            = std::none_of(text().cbegin(), text().cend(), [](QChar c) { return c.isSpace(); });
        QRect box = contentsRect();
        if (frameWidth() > 0) {
            // The toolkit's own indent of a framed label's text, on the sides it is aligned to;
            // a text that would not fit below the indent starts at the top.
            const QFontMetrics fm = fontMetrics();
            const int indent = fm.horizontalAdvance(u'x') / 2;
            box.adjust(align & Qt::AlignLeft ? indent : 0, 0, align & Qt::AlignRight ? -indent : 0,
                align & Qt::AlignBottom ? -indent : 0);
            const int wrap = oneWord ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
            if (align & Qt::AlignTop) {
                // Kept for speed: measured again only when the text, the box or the font have
                // changed, so that a window shown again does not lay out its framed labels
                // anew (what a return saves: bench/README.md).
                if (fit.text != text() || fit.box != box.size() || fit.align != align
                    || fit.font != font()) {
                    fit = { text(), box.size(), align, font(),
                        fm.boundingRect(box, int(align) | wrap, text()).height()
                            <= box.height() - indent };
                }
                if (fit.belowIndent)
                    box.setTop(box.top() + indent);
            }
        }
        QTextOption option(align);
        option.setWrapMode(
            oneWord ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(QRectF(box), text(), option);
    }

private:
    struct Fit
    {
        QString text;
        QSize box;
        Qt::Alignment align;
        QFont font;
        bool belowIndent = false;
    };
    Fit fit;
};

} // namespace

QPushButton *button(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour, Extras extras)
{
    auto *b = place(new QPushButton(caption, parent), name, rect, extras);
    // Enter presses the focused button, as Space does; outside dialogs Qt does so only for these.
    b->setAutoDefault(true);
    if (colour) {
        QPalette palette = b->palette();
        palette.setColor(QPalette::Button, QColor::fromRgb(*colour));
        b->setPalette(palette);
        drawAsSolidButton(b);
    }
    return b;
}

QLabel *label(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour, Extras extras)
{
    auto *l = place(new WrappingLabel(caption, parent), name, rect, extras);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(horizontal(extras) | Qt::AlignTop);
    if (extras & Border) {
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
    }
    fillBackground(l, colour);
    return l;
}

QLineEdit *textBox(QWidget *parent, QStringView name, TwipRect rect, Colour colour, Extras extras)
{
    auto *t = place(new QLineEdit(parent), name, rect, extras);
    // At most 32,767 characters, as in an edit control: a longer paste is cut there and what
    // the box held stays. A box's memory and drawing time grow with its text, so a paste of
    // megabytes must never come in whole.
    t->setMaxLength(TextBoxMaxLength);
    t->setAlignment(horizontal(extras) | Qt::AlignVCenter);
    fillBackground(t, colour, QPalette::Base);
    typeAsTheBoxReads(t);
    return t;
}

QCheckBox *checkBox(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour, Extras extras)
{
    auto *c = place(new QCheckBox(caption, parent), name, rect, extras);
    fillBackground(c, colour);
    return c;
}

QRadioButton *optionButton(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour, Extras extras)
{
    auto *o = place(new QRadioButton(caption, parent), name, rect, extras);
    fillBackground(o, colour);
    return o;
}

QGroupBox *frame(QWidget *parent, QStringView name, const QString &caption, TwipRect rect,
    Colour colour, Extras extras)
{
    auto *f = place(new QGroupBox(caption, parent), name, rect, extras);
    // The toolkit's own frame would tint the inside.
    drawAsProgramFrame(f, colour ? QColor::fromRgb(*colour) : QColor());
    return f;
}

Image *image(
    QWidget *parent, QStringView name, const QString &picture, TwipRect rect, Extras extras)
{
    auto *i = place(new Image(parent), name, rect, extras);
    if (extras & Border) {
        i->setFrameShape(QFrame::Box);
        i->setLineWidth(1);
    }
    i->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    i->setPicture(picture, extras & Stretch);
    return i;
}

Line::Line(QWidget *parent, TwipPoint from, TwipPoint to)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a = from.toPixels();
    const QPoint b = to.toPixels();
    const QPoint topLeft(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPoint bottomRight(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    setGeometry(QRect(topLeft, bottomRight));
    start = a;
    end = b;
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Inside this widget, whose rectangle the two points span.
    drawLine(&painter, rect(), start - pos(), end - pos());
}

Line *line(QWidget *parent, QStringView name, TwipPoint from, TwipPoint to)
{
    auto *l = new Line(parent, from, to);
    l->setObjectName(name.toString());
    return l;
}

QMenu *menu(Form *form, QStringView name, const QString &caption)
{
    QMenu *m = form->menuBar()->addMenu(caption);
    m->setObjectName(name.toString());
    forgetFocusLinkOnClose(m);
    closeBackToTheControl(m);
    return m;
}

QAction *menuItem(QMenu *menu, QStringView name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name.toString());
    return a;
}

} // namespace platform
