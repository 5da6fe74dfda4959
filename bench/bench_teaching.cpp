// The teaching core's whole analysis of one graph (Prim's and Kruskal's traces with every
// sentence, the summary with the exact count of minimum trees, the what-if of every edge) and
// its parts, for complete graphs of 4 and 10 vertices: once with mixed weights and once with all
// weights equal, the case of the most ties (10^8 minimum trees at 10 vertices).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "teaching/analysis.h"

namespace {

// The graph of the benchmark's arguments: vertex count, then 1 for all weights equal.
teaching::TeachingGraph completeGraph(const benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool equalWeights = state.range(1) != 0;
    graph::Matrix m{};
    uint32_t seed = 20261221u;
    for (int a = 1; a <= n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            seed = seed * 1103515245u + 12345u;
            // Weights from -20 to 79, a few of them equal; all 7 when asked.
            const int32_t w = equalWeights ? 7 : static_cast<int32_t>((seed >> 16) % 100) - 20;
            m[a][b] = m[b][a] = w == 0 ? 1 : w;
        }
    }
    return teaching::TeachingGraph::fromMatrix(n, m);
}

void wholeAnalysis(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state);
    for (auto _ : state) {
        teaching::Analysis a = teaching::analyse(g);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(wholeAnalysis)
    ->ArgNames({"n", "equal"})
    ->ArgsProduct({{4, 10}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void primTrace(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teaching::tracePrim(g));
    }
}
BENCHMARK(primTrace)->ArgNames({"n", "equal"})->ArgsProduct({{4, 10}, {0, 1}})->Unit(benchmark::kMicrosecond);

void kruskalTrace(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teaching::traceKruskal(g));
    }
}
BENCHMARK(kruskalTrace)
    ->ArgNames({"n", "equal"})
    ->ArgsProduct({{4, 10}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void summary(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teaching::summarize(g));
    }
}
BENCHMARK(summary)->ArgNames({"n", "equal"})->ArgsProduct({{4, 10}, {0, 1}})->Unit(benchmark::kMicrosecond);

void everyWhatIf(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teaching::whatIfAll(g));
    }
}
BENCHMARK(everyWhatIf)
    ->ArgNames({"n", "equal"})
    ->ArgsProduct({{4, 10}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
