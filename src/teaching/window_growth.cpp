/*
 * Grows a tree one vertex at a time by keeping, for each vertex outside, only its best link
 * inwards. Each round offers the links of the vertex that joined last, then takes the best
 * candidate, until none is left. Vertices that cannot be reached stay unmarked in the result.
 */
#include "teaching/window_growth.h"

#include <cstddef>

namespace teaching {

Growth growWindowTree(const graph::Matrix& w, int n, int start) {
    Growth out;
    out.edges.reserve(static_cast<std::size_t>(n));
    // For every outside vertex its best link into the tree so far: the least weight, then the
    // smallest tree vertex; 0 as the tree vertex means no link yet.
    std::array<int32_t, graph::MaxNodes + 1> keyWeight{};
    std::array<int, graph::MaxNodes + 1> keyFrom{};
    int joined = start;
    out.reached[start] = true;
    for (;;) {
        // Only the newest vertex can improve a link; the earlier ones made their offers when they
        // joined.
        for (int b = 1; b <= n; ++b) {
            const int32_t e = w[joined][b];
            if (out.reached[b] || e == 0 || e >= graph::TreeBound) {
                continue;
            }
            if (keyFrom[b] == 0 || e < keyWeight[b] || (e == keyWeight[b] && joined < keyFrom[b])) {
                keyWeight[b] = e;
                keyFrom[b] = joined;
            }
        }
        int best = 0;
        for (int b = 1; b <= n; ++b) {
            if (out.reached[b] || keyFrom[b] == 0) {
                continue;
            }
            // The strict comparisons with b ascending leave a full tie to the smallest b.
            if (best == 0 || keyWeight[b] < keyWeight[best] ||
                (keyWeight[b] == keyWeight[best] && keyFrom[b] < keyFrom[best])) {
                best = b;
            }
        }
        if (best == 0) {
            return out;
        }
        const int a = keyFrom[best];
        out.edges.push_back(a < best ? Edge{a, best, keyWeight[best]} : Edge{best, a, keyWeight[best]});
        out.total += keyWeight[best];
        out.reached[best] = true;
        joined = best;
    }
}

bool contains(const Growth& growth, int a, int b) {
    for (const Edge& e : growth.edges) {
        if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) {
            return true;
        }
    }
    return false;
}

}  // namespace teaching
