// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Image: a picture of a window, shown from the pixels decoded at build time where there are some
// for its size, and the program's file pages of its renditions handed back once it is shown.
#include "platform/window/picture.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QResource>

#include <cstring>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace platform {

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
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
// image where the build made none for that size. These are read where they lie, so that start-up
// neither decodes the photograph from its JPEG file nor loads the image plugin that reads it (what
// that saves: bench/README.md).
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
// otherwise keep its neighbours resident as well, renditions that are never read again (what
// that saves: bench/README.md). The data are read-only pages of the program's own file: should
// the picture be decoded again, for a screen of another density, they are read in again from the
// file.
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

} // namespace platform
