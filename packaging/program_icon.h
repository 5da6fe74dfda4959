// The program's icon at every size it is drawn in (make_icons), as pixels ready for
// app::staticIcon: the window carries it without decoding anything at start.
#pragma once

#include <span>

#include "app/static_icon.h"

// Ordered by size, smallest first; the pictures live as long as the program.
std::span<const app::IconPixels> programIconPictures();
