// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes a picture decoded at one size, as the program would decode it at run time.
// The program shows the result without decoding anything (what that saves:
// platform/window/picture.cpp, Image::decode). The file is the width and height as two
// native-endian 32-bit words, then the 32-bit RGB rows of native-endian words
// (QImage::Format_RGB32).
//   picturepixels <in.jpg> <out.pixels> [<width>x<height>]
// Without a size, the picture at its own size.
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdint>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: picturepixels <in.jpg> <out.pixels> [<width>x<height>]\n");
        return 2;
    }
    // The same reader and the same scaled decoding as the program's, so that the pixels are
    // those that the program would decode itself.
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    if (argc == 4) {
        int width = 0;
        int height = 0;
        if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "picturepixels: not a size: %s\n", argv[3]);
            return 2;
        }
        reader.setScaledSize(QSize(width, height));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "picturepixels: cannot read %s: %s\n", argv[1],
            qPrintable(reader.errorString()));
        return 1;
    }
    // A colour JPEG is decoded as RGB32 already; anything else as a pixmap would take it.
    if (image.format() != QImage::Format_RGB32)
        image = std::move(image).convertToFormat(QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "picturepixels: cannot write %s\n", argv[2]);
        return 1;
    }
    const std::uint32_t size[2] = { std::uint32_t(image.width()), std::uint32_t(image.height()) };
    out.write(reinterpret_cast<const char *>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return out.error() == QFile::NoError ? 0 : 1;
}
