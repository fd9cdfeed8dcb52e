// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the pixels of a standard icon of the toolkit's Fusion style, as the toolkit
// makes it where no icon theme has one, so that the program's style hands the same pixels to a
// message box without reading a picture file (what that saves: platform/window/style.cpp).
// One file for each of its pixmaps, 32-bit premultiplied ARGB rows of native-endian words, as the
// pixmap holds them.
//   boxiconpixels <ok|error> <out-folder> <width>x<height>...
// It fails when the toolkit's pixmaps of the icon are not of the sizes named, in that order (a
// picture may be smaller than the size the toolkit files it under: its "OK" icon of 128 px is
// 126 px high).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: boxiconpixels <ok|error> <out-folder> <width>x<height>...\n");
        return 2;
    }
    const QByteArray which = argv[1];
    if (which != "ok" && which != "error") {
        std::fprintf(stderr, "boxiconpixels: no icon %s\n", argv[1]);
        return 2;
    }
    // No window system and no desktop's icon theme: the icon the toolkit falls back to.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    const QIcon icon = fusion->standardIcon(
        which == "ok" ? QStyle::SP_DialogOkButton : QStyle::SP_MessageBoxCritical);
    QList<QSize> wanted;
    for (int i = 3; i < argc; ++i) {
        const QList<QByteArray> wh = QByteArray(argv[i]).split('x');
        wanted.append(wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize());
    }
    const QList<QSize> filed = icon.availableSizes();
    if (filed.size() != wanted.size()) {
        std::fprintf(stderr, "boxiconpixels: the toolkit's %s icon has %d sizes, not %d\n", argv[1],
            int(filed.size()), int(wanted.size()));
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (qsizetype i = 0; i < filed.size(); ++i) {
        const QImage image = icon.pixmap(filed[i]).toImage();
        if (image.size() != wanted[i] || image.format() != QImage::Format_ARGB32_Premultiplied) {
            std::fprintf(stderr, "boxiconpixels: the %s icon's pixmap %d is %dx%d px, format %d\n",
                argv[1], int(i), image.width(), image.height(), int(image.format()));
            return 1;
        }
        QFile file(
            out.filePath(u"%1-%2x%3.argb"_s.arg(which).arg(image.width()).arg(image.height())));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "boxiconpixels: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        for (int y = 0; y < image.height(); ++y)
            file.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
        if (file.error() != QFile::NoError)
            return 1;
    }
    return 0;
}
