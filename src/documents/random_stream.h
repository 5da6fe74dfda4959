// The integer stream behind numbered variants: splitmix64, written out, so that a variant number
// makes the same graph with every compiler and standard library (no std distributions).
#pragma once

#include <cstdint>

namespace documents {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : m_state(seed) {}

    uint64_t next() {
        m_state += 0x9E3779B97F4A7C15u;
        return mix(m_state);
    }
    // 0..bound-1 (bound >= 1): the top 32 bits scaled by multiplication, no division.
    uint32_t below(uint32_t bound) { return static_cast<uint32_t>(((next() >> 32) * bound) >> 32); }
    // lo..hi, both included (lo <= hi, hi - lo below 2^31).
    int32_t between(int32_t lo, int32_t hi) {
        return lo + static_cast<int32_t>(below(static_cast<uint32_t>(hi - lo) + 1));
    }

    // splitmix64's output function.
    static uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

private:
    uint64_t m_state;
};

}  // namespace documents
