// The compute sequence of the real window without its 100 ms timer: save, load, growth with
// the result-grid fill, and drawing both pictures, as a whole and step by step, at 4 and 10
// vertices. The window is shown on the offscreen platform so the grids and pictures behave as
// on screen; the repaints they ask for run after each iteration, outside the timed region.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "graph/tree_growth.h"
#include "platform/fonts.h"
#include "platform/step_button.h"
#include "platform/string_grid.h"
#include "ui/tform1.h"

namespace {

constexpr int Small = 4;
constexpr int Full = 10;

// One shown window with `nodes` vertices. Each iteration first types one of two weight sets
// into the cells above the diagonal, as a person editing between computes would, so the save
// step has cells to mirror, the load step texts to normalise and the result grid a new tree.
class ComputeWindow {
public:
    // `warmUp` runs one sequence at once, so that the exchange file exists and the window has
    // drawn before the first timed iteration.
    ComputeWindow(int nodes, bool warmUp = true) : m_nodes(nodes) {
        m_form.setExchangeDirectory(m_folder.path());
        m_form.show();
        QApplication::processEvents();
        m_form.Edit1->setText(QString::number(nodes));
        m_form.SpeedButton6->click();
        for (int set = 0; set < 2; ++set) {
            uint32_t seed = 12345u + static_cast<uint32_t>(set);
            for (int c = 1; c <= nodes; ++c)
                for (int r = 1; r < c; ++r) {
                    seed = seed * 1103515245u + 12345u;
                    const uint32_t pick = (seed >> 16) % 100;
                    // About one pair in five stays unjoined; leading zeros leave load a text to change.
                    m_weights[set].push_back(pick < 20   ? QStringLiteral("-")
                                             : pick < 30 ? QStringLiteral("0%1").arg(pick)
                                                         : QString::number(pick));
                }
        }
        if (warmUp) {
            typeWeights(1);
            runSteps();
        }
        QApplication::processEvents();
    }

    ui::TForm1& form() { return m_form; }
    bool valid() const { return m_folder.isValid(); }

    void typeWeights(int set) {
        size_t next = 0;
        for (int c = 1; c <= m_nodes; ++c)
            for (int r = 1; r < c; ++r) m_form.sg->setCells(c, r, m_weights[set][next++]);
    }

    // The compute sequence as the timer's tick runs it.
    void runSteps() {
        m_form.SpeedButton1->click();
        m_form.SpeedButton2->click();
        m_form.SpeedButton3->click();
        m_form.SpeedButton5->click();
    }

private:
    int m_nodes;
    std::vector<QString> m_weights[2];
    QTemporaryDir m_folder;
    ui::TForm1 m_form;
};

// What one iteration times; everything else of the sequence runs around it untimed, so the
// window is in the state a real compute leaves it in.
enum class Timed { Sequence, Save, Load, Growth, ResultGridFill, Drawing };

void computeBenchmark(benchmark::State& state, Timed timed) {
    ComputeWindow window(static_cast<int>(state.range(0)));
    ui::TForm1& form = window.form();
    if (!window.valid()) {
        state.SkipWithError("no temporary folder for the exchange file");
        return;
    }
    const auto step = [&](Timed which, const std::function<void()>& run) {
        if (timed == Timed::Sequence || timed == which) {
            run();
        } else {
            state.PauseTiming();
            run();
            state.ResumeTiming();
        }
    };
    int set = 0;
    try {
        for (auto _ : state) {
            state.PauseTiming();
            window.typeWeights(set);
            set = 1 - set;
            state.ResumeTiming();
            step(Timed::Save, [&] { form.SpeedButton1->click(); });
            step(Timed::Load, [&] { form.SpeedButton2->click(); });
            if (timed == Timed::ResultGridFill) {
                // Growth without its closing fill, so that the fill has a new tree to show.
                state.PauseTiming();
                graph::growTree(form.graphState());
                state.ResumeTiming();
                form.SpeedButton4->click();
            } else {
                step(Timed::Growth, [&] { form.SpeedButton3->click(); });
            }
            step(Timed::Drawing, [&] { form.SpeedButton5->click(); });
            // The repaints the steps asked for happen after the sequence, as on screen.
            state.PauseTiming();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// The untimed rest of each iteration is far longer than a timed step, so a fixed count keeps
// a run short where a minimum timed duration would take minutes.
// BENCH_ITERATIONS lowers the count for a run under a profiler.
int iterations() {
    const int chosen = qEnvironmentVariableIntValue("BENCH_ITERATIONS");
    return chosen > 0 ? chosen : 2000;
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(Small)->Arg(Full)->Unit(benchmark::kMicrosecond)->Iterations(iterations());
}

void BM_ComputeSequence(benchmark::State& state) {
    computeBenchmark(state, Timed::Sequence);
}
void BM_SaveStep(benchmark::State& state) {
    computeBenchmark(state, Timed::Save);
}
void BM_LoadStep(benchmark::State& state) {
    computeBenchmark(state, Timed::Load);
}
// Growth ends in the result-grid fill, so this one includes it.
void BM_GrowthStep(benchmark::State& state) {
    computeBenchmark(state, Timed::Growth);
}
void BM_ResultGridFill(benchmark::State& state) {
    computeBenchmark(state, Timed::ResultGridFill);
}
// Random layout, clearing and drawing both pictures.
void BM_DrawingStep(benchmark::State& state) {
    computeBenchmark(state, Timed::Drawing);
}

// The first compute of a new window: every weight label and vertex number is drawn for the
// first time, so the canvas renders each text before it can reuse it.
void BM_FirstComputeSequence(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<ComputeWindow>(static_cast<int>(state.range(0)), false);
        window->typeWeights(0);
        state.ResumeTiming();
        try {
            window->runSteps();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ComputeSequence)->Apply(sizes);
BENCHMARK(BM_FirstComputeSequence)->Arg(Small)->Arg(Full)->Unit(benchmark::kMicrosecond)->Iterations(40);
BENCHMARK(BM_SaveStep)->Apply(sizes);
BENCHMARK(BM_LoadStep)->Apply(sizes);
BENCHMARK(BM_GrowthStep)->Apply(sizes);
BENCHMARK(BM_ResultGridFill)->Apply(sizes);
BENCHMARK(BM_DrawingStep)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    platform::registerFontSubstitutes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
