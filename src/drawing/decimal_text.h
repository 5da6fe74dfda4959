// The decimal text of a number (graph::intToStr) as a QString: the pictures' labels and the
// numbers the window shows are all written through it.
#pragma once

#include <QString>
#include <cstdint>

#include "graph/conversion.h"

namespace drawing {

inline QString decimal(int32_t value) {
    return QString::fromStdString(graph::intToStr(value));
}

}  // namespace drawing
