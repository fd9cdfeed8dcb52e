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
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QTextOption>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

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
                // anew (Form6's return went from 6.7 M to 6.0 M instructions; bench/README.md).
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

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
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

void Image::setPicture(const QString &path, bool stretched)
{
    picture = path;
    stretch = stretched;
    // Before the window is first shown, the ratio of the screen it will open on.
    decode(devicePixelRatioF());
}

namespace {

// Kept for speed: the picture's pixels as tools/picturepixels decoded them from the source at
// build time (assets/CMakeLists.txt), at the size given or, for an empty size, at its own; a null
// image where the build made none for that size. Decoding the photograph from its JPEG file took
// about a quarter of start-up's instructions (bench/README.md); these are read where they lie.
QImage rendition(const QString &picture, QSize size)
{
    const QString name = size.isEmpty()
        ? picture + u".pixels"_s
        : u"%1.%2x%3.pixels"_s.arg(picture).arg(size.width()).arg(size.height());
    const QResource file(name);
    // The rows are read where they lie, as 32-bit words: they must start on a word.
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression
        || file.size() < 8 || quintptr(file.data()) % 4 != 0)
        return {};
    quint32 words[2];
    std::memcpy(words, file.data(), sizeof words);
    const int width = int(words[0]);
    const int height = int(words[1]);
    if ((!size.isEmpty() && size != QSize(width, height))
        || file.size() != 8 + qint64(width) * height * 4)
        return {};
    return QImage(file.data() + 8, width, height, QImage::Format_RGB32);
}

// Kept for memory: once a picture's pixels have been copied into its pixmap, the pages of the
// program's file that hold the picture, its source and its renditions for every scale are handed
// back to the system. Linux maps a file in large blocks, so that reading one rendition would
// otherwise keep its neighbours resident as well, about 1 MB that is never read again
// (bench/README.md). The data are read-only pages of the program's own file: should the picture
// be decoded again, for a screen of another density, they are read in again from the file.
#ifdef Q_OS_LINUX
constexpr bool handsBackFilePages = true;
#else
constexpr bool handsBackFilePages = false;
#endif

void handBackPictureData(const QString &picture)
{
#ifdef Q_OS_LINUX
    // The names in a folder of the resources, which QResource tells a class of its own.
    struct ResourceFolder : QResource
    {
        using QResource::children;
        using QResource::QResource;
    };
    const qsizetype slash = picture.lastIndexOf(u'/');
    const QString folder = picture.left(slash + 1);
    const QStringView fileName = QStringView(picture).mid(slash + 1);
    const long page = sysconf(_SC_PAGESIZE);
    for (const QString &name : ResourceFolder(folder).children()) {
        if (!name.startsWith(fileName))
            continue;
        const QResource file(folder + name);
        const quintptr begin = quintptr(file.data());
        Dl_info owner;
        // Only what lies in a loaded file's read-only data; a resource read from elsewhere
        // into memory is left alone.
        if (!file.isValid() || file.size() <= 0 || dladdr(file.data(), &owner) == 0)
            continue;
        const quintptr first = (begin + page - 1) / page * page;
        const quintptr last = (begin + quintptr(file.size())) / page * page;
        if (last > first)
            madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
    }
#else
    Q_UNUSED(picture);
#endif
}

} // namespace

void Image::decode(qreal ratio)
{
    // Straight from the source to the device pixels that a stretched picture fills, never a
    // smaller copy blown up by the painter.
    const QSize size = stretch ? contentsRect().size() * ratio : QSize();
    QImage pixelsShown = rendition(picture, size);
    fromRendition = !pixelsShown.isNull();
    if (!fromRendition) {
        QImageReader reader(picture);
        if (stretch)
            reader.setScaledSize(size);
        pixelsShown = reader.read();
    }
    if (!stretch) {
        // Read where it lies: a picture at its own size has one rendition for every scale.
        setPixmap(QPixmap::fromImage(pixelsShown));
        return;
    }
    // A stretched picture has a rendition for each scale, side by side in the file. Where the
    // file's pages of all of them are handed back, the one shown is copied first, or the pixmap
    // would read it there each time it is drawn.
    QPixmap pixels = QPixmap::fromImage(
        fromRendition && handsBackFilePages ? pixelsShown.copy() : pixelsShown);
    pixelsShown = QImage();
    handBackPictureData(picture);
    pixels.setDevicePixelRatio(ratio);
    decodedRatio = ratio;
    setPixmap(pixels);
}

void Image::paintEvent(QPaintEvent *event)
{
    // The window went to a screen of another density since the picture was decoded: one more
    // decoding, for that screen. Otherwise this is one comparison a paint.
    if (stretch && !qFuzzyCompare(devicePixelRatioF(), decodedRatio))
        decode(devicePixelRatioF());
    QLabel::paintEvent(event);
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
