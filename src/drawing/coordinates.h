// Offsets of picture coordinates that stay defined for every 32-bit position: a position far
// outside the bitmap saturates instead of wrapping round onto it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace drawing {

constexpr int32_t saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t shifted(int32_t position, int32_t offset) {
    return saturate(static_cast<int64_t>(position) + offset);
}

}  // namespace drawing
