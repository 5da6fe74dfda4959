/*
 * Turns a set of parameters and a number into one reproducible weighted graph. variantProblem
 * screens the input first, and the later steps rely on what it rules out. One RandomStream, seeded
 * from the parameters and the number, then passes by reference through the split into parts, the
 * choice of edges, the weights and the adjustment for the property, so adding, removing or
 * reordering a draw changes the graphs that existing numbers give. The adjustments ask Forest
 * which edges form a minimum tree and touch just the others.
 */
#include "documents/variant.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "documents/random_stream.h"

namespace documents {

namespace {

struct Pair {
    int a = 0;  // a < b
    int b = 0;
    // Stays 0 while pairs are being chosen; variant fills it in before Forest sorts by it.
    int32_t weight = 0;
};

// A different start for every parameter set and number: each value is folded into the state
// through splitmix64's output function.
uint64_t seedOf(const VariantParams& p, uint32_t number) {
    uint64_t seed = 0x6F73746F76000001u;
    // The values are folded in one after another, so swapping two entries or adding one gives
    // existing numbers other graphs.
    const int64_t values[] = {p.count, p.minWeight, p.maxWeight, p.density, static_cast<int64_t>(p.property),
                              number};
    for (const int64_t value : values) {
        seed = RandomStream::mix(seed ^ static_cast<uint64_t>(value)) + 0x9E3779B97F4A7C15u;
    }
    return seed;
}

// A weight from lo..hi other than 0, which the grid reads as no edge; nullopt when 0 is all there is.
std::optional<int32_t> weightIn(int32_t lo, int32_t hi, RandomStream& random) {
    // makeUnique can ask for an empty range, such as 10..9 when the heaviest tree edge already has
    // the maximum weight 9.
    if (lo > hi || (lo == 0 && hi == 0)) {
        return std::nullopt;
    }
    if (lo > 0 || hi < 0) {
        return random.between(lo, hi);
    }
    // The range holds 0, so one value fewer is drawn and results from 0 up move one higher: for
    // -2..3 the draw is from -2..2, where -2 and -1 stay and 0, 1, 2 become 1, 2, 3.
    const int32_t drawn = random.between(lo, hi - 1);
    return drawn >= 0 ? drawn + 1 : drawn;
}

// Fisher-Yates from the back. std::shuffle would not do here, since its results may differ between
// standard libraries.
template <typename T>
void shuffle(std::vector<T>& items, RandomStream& random) {
    for (size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[random.below(static_cast<uint32_t>(i))]);
    }
}

// Puts the smaller vertex first, the form that the lookups in the joined tables depend on.
Pair ordered(int u, int v) {
    return u < v ? Pair{u, v, 0} : Pair{v, u, 0};
}

// The edges that make the graph: a random tree over each part, then random further pairs
// inside the parts until `target` pairs are joined or none is left.
std::vector<Pair> drawPairs(const std::vector<std::vector<int>>& parts, int target, RandomStream& random) {
    std::vector<Pair> pairs;
    bool joined[graph::MaxNodes + 1][graph::MaxNodes + 1] = {};
    for (const std::vector<int>& part : parts) {
        // Vertex k hangs on one of the k vertices before it, so a part of m vertices gets m - 1
        // edges and no cycle.
        for (size_t k = 1; k < part.size(); ++k) {
            const Pair p = ordered(part[k], part[random.below(static_cast<uint32_t>(k))]);
            pairs.push_back(p);
            joined[p.a][p.b] = true;
        }
    }
    std::vector<Pair> spare;
    for (const std::vector<int>& part : parts) {
        for (size_t i = 0; i < part.size(); ++i) {
            for (size_t j = i + 1; j < part.size(); ++j) {
                const Pair p = ordered(part[i], part[j]);
                if (!joined[p.a][p.b]) {
                    spare.push_back(p);
                }
            }
        }
    }
    std::sort(spare.begin(), spare.end(),
              [](const Pair& x, const Pair& y) { return std::pair(x.a, x.b) < std::pair(y.a, y.b); });
    shuffle(spare, random);
    // Tree edges count towards the target but stay even above it: 6 vertices with target 2 keep
    // their 5. Two parts can run out first, as 5 and 5 vertices offer 20 of the 45 pairs.
    for (size_t k = 0; k < spare.size() && static_cast<int>(pairs.size()) < target; ++k) {
        pairs.push_back(spare[k]);
    }
    return pairs;
}

// A minimum spanning forest by Kruskal (ties by the pair's vertices) and the heaviest edge on
// the forest's path between two vertices.
class Forest {
public:
    Forest(int n, const std::vector<Pair>& pairs) {
        // Positions are sorted instead of pairs, so that m_inTree can answer by the caller's
        // index.
        std::vector<size_t> order(pairs.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
            const Pair& p = pairs[x];
            const Pair& q = pairs[y];
            return std::tuple(p.weight, p.a, p.b) < std::tuple(q.weight, q.a, q.b);
        });
        std::vector<int> root(n + 1);
        for (int v = 0; v <= n; ++v) {
            root[v] = v;
        }
        const auto find = [&](int v) {
            while (root[v] != v) {
                v = root[v] = root[root[v]];
            }
            return v;
        };
        m_inTree.assign(pairs.size(), false);
        for (const size_t i : order) {
            const int ra = find(pairs[i].a);
            const int rb = find(pairs[i].b);
            // Equal roots mean that edges no heavier than this one already join the ends. It stays
            // outside the tree, and pathMax has a value for its ends.
            if (ra != rb) {
                root[ra] = rb;
                m_inTree[i] = true;
                m_tree.push_back(pairs[i]);
            }
        }
    }

    bool inTree(size_t index) const { return m_inTree[index]; }

    // The heaviest weight on the tree path from u to v; nullopt when they lie in different parts.
    std::optional<int32_t> pathMax(int u, int v) const { return walk(u, 0, v); }

private:
    // Depth-first search over the tree's edges. A tree has no cycles, so not stepping back to
    // `from` is enough to end the recursion; pathMax starts with 0, which is no vertex.
    std::optional<int32_t> walk(int at, int from, int to) const {
        if (at == to) {
            // Neutral for std::max on the way back: a path with weights 4 and 7 yields INT32_MIN,
            // then 7, then 7.
            return INT32_MIN;
        }
        for (const Pair& p : m_tree) {
            if (p.a != at && p.b != at) {
                continue;
            }
            const int other = p.a == at ? p.b : p.a;
            if (other == from) {
                continue;
            }
            if (const std::optional<int32_t> rest = walk(other, at, to)) {
                return std::max(*rest, p.weight);
            }
        }
        return std::nullopt;
    }

    std::vector<bool> m_inTree;
    // Copies, so weights changed later in the caller's list do not alter the path maxima.
    std::vector<Pair> m_tree;
};

// Every edge outside the tree made heavier than its tree path, or dropped where the range
// has no heavier weight: the tree is then the only minimum one.
void makeUnique(int n, std::vector<Pair>& pairs, const VariantParams& p, RandomStream& random) {
    const Forest forest(n, pairs);
    std::vector<Pair> kept;
    for (size_t i = 0; i < pairs.size(); ++i) {
        Pair pair = pairs[i];
        if (!forest.inTree(i)) {
            const int32_t heaviest = *forest.pathMax(pair.a, pair.b);
            // Kruskal leaves an outside edge at least as heavy as its path, so this catches
            // equality. With heaviest 7 and maximum 20 the new weight comes from 8..20; with
            // heaviest 20 the edge goes, which may leave the graph below its density but never
            // splits a part.
            if (pair.weight <= heaviest) {
                const std::optional<int32_t> heavier = weightIn(heaviest + 1, p.maxWeight, random);
                if (!heavier) {
                    continue;
                }
                pair.weight = *heavier;
            }
        }
        kept.push_back(pair);
    }
    pairs = std::move(kept);
}

// One edge outside the tree as heavy as its tree path's heaviest edge, which it can replace:
// a second minimum tree. When every pair is a tree edge, an unjoined pair is added for it.
void makeTies(int n, std::vector<Pair>& pairs, RandomStream& random) {
    const Forest forest(n, pairs);
    std::vector<size_t> outside;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (!forest.inTree(i)) {
            // A tie that the weights already contain is enough, and the graph stays as drawn.
            if (pairs[i].weight == *forest.pathMax(pairs[i].a, pairs[i].b)) {
                return;
            }
            outside.push_back(i);
        }
    }
    // The tree uses n - 1 of the n(n - 1)/2 pairs, so from 3 vertices on at least one is unjoined
    // (n = 3: 3 - 2 = 1). variantProblem refuses ties for fewer.
    if (outside.empty()) {
        bool joined[graph::MaxNodes + 1][graph::MaxNodes + 1] = {};
        for (const Pair& pair : pairs) {
            joined[pair.a][pair.b] = true;
        }
        std::vector<Pair> unjoined;
        for (int a = 1; a <= n; ++a) {
            for (int b = a + 1; b <= n; ++b) {
                if (!joined[a][b]) {
                    unjoined.push_back({a, b, 0});
                }
            }
        }
        pairs.push_back(unjoined[random.below(static_cast<uint32_t>(unjoined.size()))]);
        outside.push_back(pairs.size() - 1);
    }
    // Taken after the push_back above, which may move the list's storage.
    Pair& chosen = pairs[outside[random.below(static_cast<uint32_t>(outside.size()))]];
    chosen.weight = *forest.pathMax(chosen.a, chosen.b);
}

std::vector<std::vector<int>> drawParts(const VariantParams& p, RandomStream& random) {
    std::vector<int> order(p.count);
    for (int v = 1; v <= p.count; ++v) {
        order[v - 1] = v;
    }
    shuffle(order, random);
    if (p.property != Property::Disconnected) {
        return {order};
    }
    // split lies in 1..count - 1, so neither part is empty.
    const auto split = static_cast<std::ptrdiff_t>(1 + random.below(static_cast<uint32_t>(p.count - 1)));
    return {std::vector<int>(order.begin(), order.begin() + split),
            std::vector<int>(order.begin() + split, order.end())};
}

}  // namespace

// Reports the first rule broken. The sentences spell the limits out as digits, so a change to
// graph::MaxNodes, MaxVariantWeight or MaxVariantNumber must be made in them too.
std::string variantProblem(const VariantParams& p, uint32_t number) {
    // A second spanning tree needs a cycle, and a cycle needs three vertices.
    const int32_t least = p.property == Property::Ties ? 3 : 2;
    if (p.count < least || p.count > graph::MaxNodes) {
        return p.property == Property::Ties
                   ? "Для задания с несколькими минимальными деревьями нужно от 3 до 10 вершин."
                   : "Число вершин задания должно быть от 2 до 10.";
    }
    if (p.minWeight < -MaxVariantWeight || p.maxWeight > MaxVariantWeight || p.minWeight > p.maxWeight) {
        return "Веса задания должны лежать от -99 до 99, наименьший не больше наибольшего.";
    }
    if (p.minWeight == 0 && p.maxWeight == 0) {
        return "Среди весов задания должен быть хотя бы один, кроме 0: вес 0 означает, что ребра нет.";
    }
    if (p.density < 0 || p.density > 100) {
        return "Плотность задания должна быть от 0 до 100 %.";
    }
    if (number < 1 || number > MaxVariantNumber) {
        return "Номер варианта должен быть от 1 до 999999.";
    }
    return "";
}

GraphDocument variant(const VariantParams& params, uint32_t number) {
    if (const std::string problem = variantProblem(params, number); !problem.empty()) {
        throw ParameterError(problem);
    }
    RandomStream random(seedOf(params, number));
    const int n = params.count;
    const std::vector<std::vector<int>> parts = drawParts(params, random);
    // Rounded to the nearest whole edge, halves up: 50 % with 6 vertices is 7.5 edges, and (750 +
    // 50) / 100 gives 8.
    const int target = (params.density * n * (n - 1) / 2 + 50) / 100;
    std::vector<Pair> pairs = drawPairs(parts, target, random);
    for (Pair& pair : pairs) {
        // Has a value, because variantProblem has refused reversed ranges and 0..0.
        pair.weight = *weightIn(params.minWeight, params.maxWeight, random);
    }
    if (params.property == Property::UniqueTree) {
        makeUnique(n, pairs, params, random);
    } else if (params.property == Property::Ties) {
        makeTies(n, pairs, random);
    }
    GraphDocument document;
    document.title = "Вариант " + std::to_string(number);
    document.count = n;
    // Clears both triangles and the diagonal first, so pairs not drawn, or dropped by makeUnique,
    // read as no edge.
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            document.weights[c][r] = graph::NoEdge;
        }
    }
    for (const Pair& pair : pairs) {
        document.weights[pair.a][pair.b] = pair.weight;
        document.weights[pair.b][pair.a] = pair.weight;
    }
    document.variant = VariantInfo{params, number};
    return document;
}

}  // namespace documents
