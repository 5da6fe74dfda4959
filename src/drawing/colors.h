// The named colours of the pictures, as 24-bit RGB.
#pragma once

#include <QColor>

namespace drawing {

inline const QColor White(255, 255, 255);
inline const QColor Lime(0, 255, 0);
inline const QColor Blue(0, 0, 255);

}  // namespace drawing
