// A picture of random pixels from a fixed seed: it hardly compresses (about 240 KB as PNG), so
// saving it meets every limit a test sets.
#pragma once

#include <QImage>
#include <QRandomGenerator>

inline QImage noisyPicture() {
    QImage image(300, 200, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (noise.generate() & 0xffffffu));
    return image;
}
