// A whole practice session on the complete graph of 10 vertices, every pick checked: a careful
// student (one wrong pick, then a right one, each step, and «Дерево готово» at the end) and a
// guessing one (every pair in turn until one is right), for Prim and for Kruskal.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "teaching/practice.h"

namespace {

teaching::TeachingGraph completeGraph(bool equalWeights) {
    graph::Matrix m{};
    uint32_t seed = 20261221u;
    for (int a = 1; a <= graph::MaxNodes; ++a) {
        for (int b = a + 1; b <= graph::MaxNodes; ++b) {
            seed = seed * 1103515245u + 12345u;
            const int32_t w = equalWeights ? 7 : static_cast<int32_t>((seed >> 16) % 100) - 20;
            m[a][b] = m[b][a] = w == 0 ? 1 : w;
        }
    }
    return teaching::TeachingGraph::fromMatrix(graph::MaxNodes, m);
}

teaching::PracticeMethod methodOf(const benchmark::State& state) {
    return state.range(0) == 0 ? teaching::PracticeMethod::Prim : teaching::PracticeMethod::Kruskal;
}

void carefulStudent(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state.range(1) != 0);
    for (auto _ : state) {
        teaching::PracticeSession s(g, methodOf(state), 1);
        while (const auto right = s.programChoice()) {
            benchmark::DoNotOptimize(s.pick(right->a, right->a));  // a vertex with itself: wrong
            benchmark::DoNotOptimize(s.pick(right->b, right->a));
        }
        benchmark::DoNotOptimize(s.treeDone());
        benchmark::DoNotOptimize(s.protocol());
    }
}
BENCHMARK(carefulStudent)
    ->ArgNames({"kruskal", "equal"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void guessingStudent(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state.range(1) != 0);
    for (auto _ : state) {
        teaching::PracticeSession s(g, methodOf(state), 1);
        while (!s.treeDone().right) {
            bool taken = false;
            for (int a = 1; a <= g.n && !taken; ++a) {
                for (int b = a + 1; b <= g.n && !taken; ++b) {
                    taken = s.pick(a, b).right;
                }
            }
        }
        benchmark::DoNotOptimize(s.protocol());
    }
}
BENCHMARK(guessingStudent)
    ->ArgNames({"kruskal", "equal"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
