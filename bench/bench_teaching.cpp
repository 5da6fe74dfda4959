// The teaching core's whole analysis of one graph (Prim's and Kruskal's traces with every
// sentence, the summary with the exact count of minimum trees, the what-if of every edge) and
// its parts, for a complete graph of 10 vertices: once with distinct weights and once with all
// weights equal, the case of the most ties and 10^8 minimum trees.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "teaching/analysis.h"

namespace {

teaching::TeachingGraph completeGraph(bool equalWeights) {
    graph::Matrix m{};
    uint32_t seed = 20261221u;
    for (int a = 1; a <= graph::MaxNodes; ++a) {
        for (int b = a + 1; b <= graph::MaxNodes; ++b) {
            seed = seed * 1103515245u + 12345u;
            // Weights from -20 to 79, a few of them equal; all 7 when asked.
            const int32_t w = equalWeights ? 7 : static_cast<int32_t>((seed >> 16) % 100) - 20;
            m[a][b] = m[b][a] = w == 0 ? 1 : w;
        }
    }
    return teaching::TeachingGraph::fromMatrix(graph::MaxNodes, m);
}

void wholeAnalysis(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state.range(0) != 0);
    for (auto _ : state) {
        teaching::Analysis a = teaching::analyse(g);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(wholeAnalysis)->ArgName("equal")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void primTrace(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teaching::tracePrim(g));
    }
}
BENCHMARK(primTrace)->ArgName("equal")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void kruskalTrace(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teaching::traceKruskal(g));
    }
}
BENCHMARK(kruskalTrace)->ArgName("equal")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void summary(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teaching::summarize(g));
    }
}
BENCHMARK(summary)->ArgName("equal")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void everyWhatIf(benchmark::State& state) {
    const teaching::TeachingGraph g = completeGraph(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(teaching::whatIfAll(g));
    }
}
BENCHMARK(everyWhatIf)->ArgName("equal")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
