// Turns the help badge into the program's desktop icon: a square PNG of the given size with
// the badge scaled to fit and centred on a transparent ground. Run at build time, so the
// install needs neither the network nor an image converter.
//   make_icon BADGE.jpg SIZE OUT.png
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "help/jpeg_decoder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icon BADGE.jpg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    QFile badge(QString::fromLocal8Bit(argv[1]));
    if (size <= 0 || !badge.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const QImage picture = help::decodeJpeg(badge.readAll());
        const QImage scaled = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
        painter.end();
        if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", argv[3]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
