// The window's icon from pictures that lie in the executable as 32-bit ARGB pixels, one per
// size (drawn at build time by packaging/make_icons.cpp), so nothing is decoded at start.
#pragma once

#include <QIcon>
#include <cstdint>
#include <span>

namespace app {

// One square picture: `size` x `size` pixels, rows from the top, each pixel 0xAARRGGBB with the
// colour premultiplied by alpha, as QImage::Format_ARGB32_Premultiplied holds it.
struct IconPixels {
    int size;
    const std::uint32_t* pixels;
};

// A plain QIcon holding one pixmap per picture; an empty span gives a null icon.
QIcon iconFromPixels(std::span<const IconPixels> pictures);

// The program's icon at every size it is drawn in, smallest first (written by make_icons).
std::span<const IconPixels> programIconPictures();

}  // namespace app
