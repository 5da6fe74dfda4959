// An icon over pictures that already lie in the executable as 32-bit ARGB pixels, one per size:
// nothing is decoded at start, and a size is turned into a pixmap only when someone asks for it
// (the window system, for the window's icon; on a platform without window icons, nobody).
#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

namespace app {

// One square picture: `size` x `size` pixels, rows from the top, each pixel 0xAARRGGBB with the
// colour premultiplied by alpha, as QImage::Format_ARGB32_Premultiplied holds it: the form a
// pixmap keeps, so turning a picture into a pixmap converts and copies nothing. The pixels are
// not copied, so they must live as long as the program (static data).
struct IconPixels {
    int size;
    const std::uint32_t* pixels;
};

// An icon whose available sizes are exactly those of `pictures`. Asked for a size, it gives a
// square pixmap as large as fits in it, from the smallest picture at least that large (else the
// largest, which is never enlarged): an available size is its picture pixel for pixel, another
// size that picture scaled down smoothly. An empty span gives a null icon.
QIcon staticIcon(std::span<const IconPixels> pictures);

}  // namespace app
