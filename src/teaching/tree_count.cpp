/*
 * Works through the edges in ascending weight, one group of equal weights at a time, and
 * multiplies together the number of choices each group offers. For a group, countMinimumForests
 * looks up the components left by the lighter edges, countClass splits the resulting links into
 * connected pieces, and determinant counts the spanning trees of each piece. The group's links are
 * merged into the components only after it has been counted, so edges of equal weight do not hide
 * one another.
 */
#include "teaching/tree_count.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "graph/graph_state.h"

namespace teaching {

namespace {

constexpr int Size = graph::MaxNodes + 1;
using Square = std::array<std::array<int64_t, Size>, Size>;

// Fraction-free Gaussian elimination (Bareiss): every intermediate value is a minor of the
// matrix, here a count of spanning forests of at most 45 edges, so int64 holds it and the
// products fit 128 bits.
int64_t determinant(Square m, int k) {
    int64_t previous = 1;
    int sign = 1;
    for (int p = 0; p < k; ++p) {
        if (m[p][p] == 0) {
            int swapWith = p + 1;
            while (swapWith < k && m[swapWith][p] == 0) {
                ++swapWith;
            }
            if (swapWith == k) {
                return 0;
            }
            std::swap(m[p], m[swapWith]);
            sign = -sign;
        }
        for (int i = p + 1; i < k; ++i) {
            for (int j = p + 1; j < k; ++j) {
                // The products are widened before the subtraction. The division leaves no
                // remainder because `previous` is the pivot of the step before, with 1 for the
                // first step. For {2, -1; -1, 2} the lower corner becomes (2*2 - (-1)*(-1)) / 1 =
                // 3, which is the determinant.
                const __int128 v =
                    static_cast<__int128>(m[i][j]) * m[p][p] - static_cast<__int128>(m[i][p]) * m[p][j];
                m[i][j] = static_cast<int64_t>(v / previous);
            }
        }
        previous = m[p][p];
    }
    return sign * (k == 0 ? 1 : m[k - 1][k - 1]);
}

struct Roots {
    std::array<int, Size> parent{};
    explicit Roots(int count) {
        for (int v = 0; v < count; ++v) {
            parent[v] = v;
        }
    }
    int find(int v) {
        while (parent[v] != v) {
            // Each step also hooks v to its grandparent, which shortens later searches.
            v = parent[v] = parent[parent[v]];
        }
        return v;
    }
    void join(int a, int b) { parent[find(a)] = find(b); }
};

// The spanning trees of the multigraph that one weight class forms over the contracted
// components: the product over its connected pieces of a reduced Laplacian's determinant.
uint64_t countClass(const std::vector<std::pair<int, int>>& links) {
    // Renumbers the component roots that occur in the links to 0..nodes-1. Without links there are
    // no nodes and the product stays 1.
    std::array<int, Size> index;
    index.fill(-1);
    int nodes = 0;
    for (const auto& [x, y] : links) {
        for (int v : {x, y}) {
            if (index[v] < 0) {
                index[v] = nodes++;
            }
        }
    }
    Roots pieces(nodes);
    for (const auto& [x, y] : links) {
        pieces.join(index[x], index[y]);
    }
    uint64_t product = 1;
    for (int piece = 0; piece < nodes; ++piece) {
        if (pieces.find(piece) != piece) {
            continue;
        }
        std::array<int, Size> local;
        local.fill(-1);
        int k = 0;
        for (int v = 0; v < nodes; ++v) {
            if (pieces.find(v) == piece) {
                local[v] = k++;
            }
        }
        // The Laplacian without the row and column of the piece's last node.
        Square laplacian{};
        for (const auto& [x, y] : links) {
            const int u = local[index[x]];
            const int v = local[index[y]];
            // A link's two ends always share a piece, so testing one end is enough.
            if (u < 0) {
                continue;
            }
            // Parallel links add up: two links between the same two components give the 1x1 matrix
            // {2}, hence two trees.
            for (auto [p, q] : {std::pair{u, v}, std::pair{v, u}}) {
                if (p < k - 1) {
                    ++laplacian[p][p];
                    if (q < k - 1) {
                        --laplacian[p][q];
                    }
                }
            }
        }
        product *= static_cast<uint64_t>(determinant(laplacian, k - 1));
    }
    return product;
}

}  // namespace

uint64_t countMinimumForests(int n, std::vector<Edge> edges) {
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge& x, const Edge& y) { return x.weight < y.weight; });
    // Slot 0 stays unused, since vertices count from 1.
    Roots components(n + 1);
    uint64_t count = 1;
    for (size_t begin = 0; begin < edges.size();) {
        size_t end = begin;
        std::vector<std::pair<int, int>> links;
        while (end < edges.size() && edges[end].weight == edges[begin].weight) {
            const int x = components.find(edges[end].a);
            const int y = components.find(edges[end].b);
            // An edge inside one component would close a cycle with lighter edges, so no minimum
            // forest contains it.
            if (x != y) {
                links.emplace_back(x, y);
            }
            ++end;
        }
        count *= countClass(links);
        for (const auto& [x, y] : links) {
            components.join(x, y);
        }
        begin = end;
    }
    return count;
}

}  // namespace teaching
