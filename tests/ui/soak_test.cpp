// Thousands of compute sequences in one window with random counts and weights: every tree is
// checked against a minimum spanning tree found independently (Kruskal's method), and the
// resident memory stays flat once the window has warmed up.
#include <unistd.h>

#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "form_fixture.h"
#include "graph/errors.h"
#include "platform/string_grid.h"
#include "qt_printers.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

#ifdef SOAK_UNDER_ASAN
// The sanitizer runs are several times slower; LeakSanitizer watches the memory there, and
// the allocator's quarantine makes the resident size meaningless.
constexpr int Runs = 2000;
constexpr int WarmUp = 300;
constexpr bool CheckResidentMemory = false;
#else
constexpr int Runs = 3000;
constexpr int WarmUp = 1000;
constexpr bool CheckResidentMemory = true;
#endif
constexpr long AllowedGrowth = 512L * 1024;

using Weights = std::vector<std::vector<int64_t>>;  // [i][j], 1-based, symmetric

long residentBytes() {
    long size = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return -1;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

bool mayJoin(int64_t weight) {
    return weight != 0 && weight < graph::TreeBound;
}

// The least total weight of a spanning tree of the vertices that edges which may join connect
// to vertex 1, and which vertices those are.
struct Forest {
    int64_t treeWeight = 0;
    std::vector<bool> joined;  // [v], 1-based
};

Forest kruskal(const Weights& w, int n) {
    std::vector<int> parent(n + 1);
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&](int v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    struct Edge {
        int64_t weight;
        int a, b;
    };
    std::vector<Edge> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (mayJoin(w[a][b]))
                edges.push_back({w[a][b], a, b});
    std::sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) { return x.weight < y.weight; });
    std::vector<int64_t> componentWeight(n + 1, 0);
    for (const Edge& e : edges) {
        const int ra = root(e.a);
        const int rb = root(e.b);
        if (ra == rb)
            continue;
        parent[ra] = rb;
        componentWeight[rb] += componentWeight[ra] + e.weight;
    }
    Forest forest;
    forest.joined.assign(n + 1, false);
    for (int v = 1; v <= n; ++v) forest.joined[v] = root(v) == root(1);
    forest.treeWeight = componentWeight[root(1)];
    return forest;
}

class SoakTest : public uitest::FormFixture {
protected:
    // A weight as a user might type it, and the number the save step makes of it.
    std::pair<QString, int64_t> randomWeight() {
        const int kind = pick(0, 99);
        if (kind < 20)
            return {"-", graph::NoEdge};
        if (kind < 30)
            return {"0", 0};
        if (kind < 40) {
            const int v = pick(-60, -1);
            return {QString::number(v), v};
        }
        if (kind < 55) {
            const int v = pick(100, 899);
            return {QString::number(v), v};
        }
        if (kind < 57)
            return {"-2147483648", INT32_MIN};
        if (kind < 59)
            return {"2147483647", INT32_MAX};
        const int v = pick(1, 99);
        switch (pick(0, 4)) {
            case 0:
                return {"+" + QString::number(v), v};
            case 1:
                return {" " + QString::number(v), v};
            case 2:
                return {"$" + QString::number(v, 16).toUpper(), v};
            default:
                return {QString::number(v), v};
        }
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    // Fills every cell: above the diagonal and on it the weights that count, below it texts
    // that the mirror must replace before anything converts them. Returns the matrix that the
    // save and load must produce.
    Weights fillWeightGrid(int n) {
        Weights w(n + 1, std::vector<int64_t>(n + 1, 0));
        static const char* const belowDiagonal[] = {"", "junk", "-", "5", "пять"};
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) {
                if (r > c) {
                    form->sg->setCells(c, r, belowDiagonal[pick(0, 4)]);
                    continue;
                }
                const auto [text, value] = randomWeight();
                form->sg->setCells(c, r, text);
                w[c][r] = w[r][c] = value;
            }
        return w;
    }

    void checkRun(int n, const Weights& w) {
        const graph::GraphState& state = form->graphState();
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                ASSERT_EQ(state.WeightMatrix[i][j], w[i][j]) << i << "," << j;
                ASSERT_EQ(form->sg->cells(i, j), w[i][j] == graph::NoEdge ? "-" : QString::number(w[i][j]));
            }

        const Forest expected = kruskal(w, n);
        int64_t treeWeight = 0;
        int treeEdges = 0;
        std::vector<int> parent(n + 1);
        std::iota(parent.begin(), parent.end(), 0);
        auto root = [&](int v) {
            while (parent[v] != v) v = parent[v];
            return v;
        };
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                const int32_t entry = state.TreeMatrix[i][j];
                ASSERT_EQ(form->sr->cells(i, j), entry == 0 ? "-" : QString::number(entry)) << i << "," << j;
                ASSERT_EQ(entry, state.TreeMatrix[j][i]);
                if (entry == 0 || j <= i)
                    continue;
                ASSERT_EQ(entry, w[i][j]) << "a tree edge carries its weight";
                ASSERT_TRUE(mayJoin(entry)) << i << "," << j;
                ASSERT_TRUE(expected.joined[i] && expected.joined[j]) << i << "," << j;
                ASSERT_NE(root(i), root(j)) << "a cycle through " << i << "," << j;
                parent[root(i)] = root(j);
                treeWeight += entry;
                ++treeEdges;
            }
        int joined = 0;
        for (int v = 1; v <= n; ++v) {
            ASSERT_EQ(state.InTree[v] == 1, expected.joined[v]) << "vertex " << v;
            joined += expected.joined[v] ? 1 : 0;
        }
        ASSERT_EQ(treeEdges, joined - 1) << "a tree over the joined vertices";
        ASSERT_EQ(treeWeight, expected.treeWeight) << "of the least weight";
        ASSERT_EQ(exchangeBytes().size(), 4 * n * n);
    }

    std::mt19937 m_random{20240607};
};

TEST_F(SoakTest, ThousandsOfComputesMatchKruskalAndKeepMemoryFlat) {
    long residentAfterWarmUp = 0;
    int refused = 0;
    for (int run = 1; run <= Runs; ++run) {
        SCOPED_TRACE(run);
        const int n = pick(1, graph::MaxNodes);
        // Set, not typed: the line editor keeps an undo step for every typed key (Qt's design,
        // some 70 bytes a run), which would hide a small leak of the program's own.
        form->Edit1->setText(QString::number(n));
        form->SpeedButton6->click();
        ASSERT_EQ(form->graphState().NodeCount, n);
        Weights w = fillWeightGrid(n);

        // Now and then a text above the diagonal that no conversion takes: the sequence stops
        // there and the next run must start clean.
        const bool refuse = n >= 2 && pick(0, 49) == 0;
        if (refuse)
            form->sg->setCells(n, 1, "1e3");
        form->Button1->click();
        ASSERT_TRUE(form->Timer2->enabled());
        if (refuse) {
            EXPECT_THROW(form->Timer2Timer(), graph::EConvertError);
            ASSERT_FALSE(form->Timer2->enabled());
            ++refused;
            QCoreApplication::processEvents();
            continue;
        }
        form->Timer2Timer();  // the tick, without waiting for it
        ASSERT_FALSE(form->Timer2->enabled());
        checkRun(n, w);
        if (HasFatalFailure())
            return;
        // What a person's session would let the event loop do between two presses.
        QCoreApplication::processEvents();
        if (run == WarmUp)
            residentAfterWarmUp = residentBytes();
    }
    EXPECT_GT(refused, 0) << "the refused runs happened";
    const long residentAtEnd = residentBytes();
    RecordProperty("ResidentGrowthBytes", std::to_string(residentAtEnd - residentAfterWarmUp));
    if (CheckResidentMemory) {
        ASSERT_GT(residentAfterWarmUp, 0);
        EXPECT_LE(residentAtEnd - residentAfterWarmUp, AllowedGrowth)
            << "after warm-up " << residentAfterWarmUp << " bytes, at the end " << residentAtEnd;
    }
}

}  // namespace
