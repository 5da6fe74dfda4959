// The teaching window at 10 vertices, every pair joined: one step's repaint of the whole window
// at 1920 x 1080 (one method, and both side by side), the picture alone at 100 % and 200 % (one
// step's again, and every step's in turn), and opening the window up to its first painted frame. A frame at
// 60 Hz lasts 16.7 ms; a step's repaint should stay well under 4 ms and opening well under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "app/fonts.h"
#include "graph/graph_state.h"
#include "scene/scene_painter.h"
#include "scene/walkthrough.h"
#include "teaching/kruskal_trace.h"
#include "teaching_window/stepper.h"
#include "teaching_window/teaching_window.h"

namespace {

constexpr int Vertices = 10;
const QSize FullHd(1920, 1080);

// Every pair joined, weights 1..99 from a fixed stream, a few of 100 and more that never join.
graph::GraphState completeGraph() {
    graph::GraphState state;
    state.NodeCount = Vertices;
    uint32_t seed = 2024;
    for (int a = 1; a <= Vertices; ++a)
        for (int b = a + 1; b <= Vertices; ++b) {
            seed = seed * 1103515245u + 12345u;
            const int32_t weight =
                static_cast<int32_t>((seed >> 16) % 100 + 1 + ((a + b) % 9 == 0 ? 100 : 0));
            state.WeightMatrix[a][b] = state.WeightMatrix[b][a] = weight;
        }
    for (int v = 1; v <= Vertices; ++v) {
        state.VertexX[v] = 50 * v;
        state.VertexY[v] = (v * 37) % 270;
    }
    return state;
}

// One step and the layout and paint requests it posts: only what changed is painted. Kept out of
// line, so a profiler can count it alone (callgrind --toggle-collect='*stepAndPaint*').
[[gnu::noinline]] void stepAndPaint(teaching_window::Stepper* stepper, int position) {
    stepper->setPosition(position);
    QApplication::processEvents();
}

void BM_StepRepaint(benchmark::State& run) {
    teaching_window::TeachingWindow window;
    window.showComputed(completeGraph());
    window.setMethods(run.range(0) ? session::Methods::Both : session::Methods::Kruskal);
    window.resize(FullHd);
    window.show();
    QApplication::processEvents();
    teaching_window::Stepper* stepper = window.stepper();
    int position = 0;
    for (auto _ : run) {
        position = position == stepper->last() ? 0 : position + 1;
        stepAndPaint(stepper, position);
    }
    run.SetLabel(run.range(0) ? "both methods" : "one method");
}

void BM_PaintPicture(benchmark::State& run) {
    const auto graph = teaching::TeachingGraph::fromState(completeGraph());
    const auto walk =
        scene::Walkthrough::kruskal(graph, teaching::traceKruskal(graph), scene::circlePositions(Vertices));
    const scene::Scene& scene = walk.frame(walk.last() / 2).scene;
    const double ratio = static_cast<double>(run.range(0)) / 100;
    QImage image(FullHd * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : run) {
        QPainter painter(&image);
        scene::paintScene(painter, scene, QRectF(QPointF(0, 0), QSizeF(FullHd)),
                          &scene::SceneSprites::shared());
    }
    run.SetLabel(run.range(0) == 100 ? "at 100 %" : "at 200 %");
}

// The picture of each step in turn, as a stepping window paints it: what the kept images of one
// step leave for the next is what a student stepping through the run gets.
void BM_PaintSteps(benchmark::State& run) {
    const auto graph = teaching::TeachingGraph::fromState(completeGraph());
    const auto walk =
        scene::Walkthrough::kruskal(graph, teaching::traceKruskal(graph), scene::circlePositions(Vertices));
    const double ratio = static_cast<double>(run.range(0)) / 100;
    QImage image(FullHd * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    int position = 0;
    for (auto _ : run) {
        position = position == walk.last() ? 0 : position + 1;
        QPainter painter(&image);
        scene::paintScene(painter, walk.frame(position).scene, QRectF(QPointF(0, 0), QSizeF(FullHd)),
                          &scene::SceneSprites::shared());
    }
    run.SetLabel(run.range(0) == 100 ? "at 100 %" : "at 200 %");
}

void BM_OpenWindow(benchmark::State& run) {
    const graph::GraphState state = completeGraph();
    for (auto _ : run) {
        auto window = std::make_unique<teaching_window::TeachingWindow>();
        window->showComputed(state);
        window->show();
        window->repaint();
        run.PauseTiming();
        window.reset();
        QApplication::processEvents();
        run.ResumeTiming();
    }
}

}  // namespace

// BENCH_ITERATIONS fixes the count, for a run under callgrind.
void timing(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond);
    if (const int chosen = qEnvironmentVariableIntValue("BENCH_ITERATIONS"); chosen > 0)
        benchmark->Iterations(chosen);
}

BENCHMARK(BM_StepRepaint)->Arg(0)->Arg(1)->Apply(timing);
BENCHMARK(BM_PaintPicture)->Arg(100)->Arg(200)->Apply(timing);
BENCHMARK(BM_PaintSteps)->Arg(100)->Arg(200)->Apply(timing);
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond)->Iterations(30);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LARGE_SCREEN);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    app::registerFontSubstitutes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
