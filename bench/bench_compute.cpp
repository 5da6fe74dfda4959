// The compute sequence of the real window without its 100 ms timer: save, load, growth with
// the result-grid fill, and drawing both pictures, as a whole and step by step, at 4 and 10
// vertices. The window is shown on the offscreen platform so the grids and pictures behave as
// on screen; the repaints they ask for run after each iteration, outside the timed region. A
// straight implementation of the same work runs in the same process, and the sequence is
// printed as a ratio to it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <array>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "drawing/canvas.h"
#include "drawing/graph_picture.h"
#include "drawing/layout.h"
#include "graph/conversion.h"
#include "graph/tree_growth.h"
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

    // The compute sequence: the timer's tick itself (the folder's exchange lock over the save and
    // the load, the four steps, the hand-over to a teaching window).
    void runSteps() { m_form.Timer2Timer(); }

private:
    int m_nodes;
    std::vector<QString> m_weights[2];
    QTemporaryDir m_folder;
    ui::TForm1 m_form;
};

// What one iteration times; everything else of the sequence runs around it untimed, so the
// window is in the state a real compute leaves it in.
enum class Timed { Sequence, Save, Load, Growth, ResultGridFill, Drawing };

// One step of the sequence timed alone: the others run untimed around it, in the tick's order.
void timeOneStep(ui::TForm1& form, benchmark::State& state, Timed timed) {
    const auto step = [&](Timed which, const std::function<void()>& run) {
        if (timed == which) {
            run();
        } else {
            state.PauseTiming();
            run();
            state.ResumeTiming();
        }
    };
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
}

void computeBenchmark(benchmark::State& state, Timed timed) {
    ComputeWindow window(static_cast<int>(state.range(0)));
    ui::TForm1& form = window.form();
    if (!window.valid()) {
        state.SkipWithError("no temporary folder for the exchange file");
        return;
    }
    int set = 0;
    try {
        for (auto _ : state) {
            state.PauseTiming();
            window.typeWeights(set);
            set = 1 - set;
            state.ResumeTiming();
            if (timed == Timed::Sequence)
                window.runSteps();
            else
                timeOneStep(form, state, timed);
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

// The straight implementation of the same work, the yardstick of the sequence: the folder's lock
// over the save and the load, the texts in plain arrays instead of grids, one write per record
// right after its conversion, one read for the load, the same growth, the result texts, and both
// pictures cleared with one fill each and drawn by the same drawing code. Nothing is shown, so
// nothing has to be told of a change.
class StraightSequence {
public:
    explicit StraightSequence(int nodes) : m_nodes(nodes) {
        m_state.NodeCount = nodes;
        m_folderPath = m_folder.path().toStdString();
        m_path = m_folder.filePath(QStringLiteral("in.krs")).toStdString();
        for (auto& column : m_weights) column.fill(QStringLiteral("-"));
    }
    bool valid() const { return m_folder.isValid(); }
    void type(int column, int row, const QString& text) { m_weights[column][row] = text; }

    void run() {
        const int n = m_nodes;
        // The folder's exchange lock over the save and the load, as the program's tick holds it.
        const int folder = ::open(m_folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0 || ::flock(folder, LOCK_EX | LOCK_NB) != 0)
            throw std::runtime_error("cannot lock the folder");
        const int out = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out < 0)
            throw std::runtime_error("cannot create the file");
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                m_weights[i][j] = m_weights[j][i];
                const QString& text = m_weights[i][j];
                const int32_t value =
                    text == QLatin1StringView("-") ? graph::NoEdge : graph::strToInt(text.toStdString());
                const unsigned char bytes[4] = {
                    static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
                if (::write(out, bytes, 4) != 4)
                    throw std::runtime_error("short write");
            }
        ::close(out);
        const int in = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
        unsigned char bytes[4 * graph::MaxNodes * graph::MaxNodes];
        const ssize_t got = ::read(in, bytes, static_cast<size_t>(4 * n * n));
        ::close(in);
        ::close(folder);
        if (got != 4 * n * n)
            throw std::runtime_error("short read");
        for (int i = 1, k = 0; i <= n; ++i)
            for (int j = 1; j <= n; ++j, k += 4) {
                const auto value =
                    static_cast<int32_t>(uint32_t{bytes[k]} | uint32_t{bytes[k + 1]} << 8 |
                                         uint32_t{bytes[k + 2]} << 16 | uint32_t{bytes[k + 3]} << 24);
                m_weights[i][j] = value == graph::NoEdge ? QStringLiteral("-") : QString::number(value);
                m_state.WeightMatrix[i][j] = value;
            }
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) m_state.TreeMatrix[i][j] = 0;
        graph::growTree(m_state);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                const int32_t entry = m_state.TreeMatrix[i][j];
                m_result[i][j] = entry == 0 ? QStringLiteral("-") : QString::number(entry);
            }
        m_state.PlaceIndex = 1;
        drawing::randomLayout(m_state, m_layout);
        m_sourceImage.fill(Qt::white);
        m_treeImage.fill(Qt::white);
        drawing::drawGraph(m_source, m_state.WeightMatrix, m_state);
        drawing::drawGraph(m_tree, m_state.TreeMatrix, m_state);
    }

private:
    int m_nodes;
    QTemporaryDir m_folder;
    std::string m_folderPath;
    std::string m_path;
    std::array<std::array<QString, graph::MaxNodes + 1>, graph::MaxNodes + 1> m_weights, m_result;
    graph::GraphState m_state{};
    drawing::LayoutGenerator m_layout;
    QImage m_sourceImage{568, 285, QImage::Format_RGB32};
    QImage m_treeImage{568, 285, QImage::Format_RGB32};
    drawing::Canvas m_source{m_sourceImage};
    drawing::Canvas m_tree{m_treeImage};
};

void BM_StraightSequence(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    StraightSequence straight(nodes);
    if (!straight.valid()) {
        state.SkipWithError("no temporary folder for the exchange file");
        return;
    }
    // The same two weight sets as the window's benchmark, typed above the diagonal.
    std::vector<QString> weights[2];
    for (int set = 0; set < 2; ++set) {
        uint32_t seed = 12345u + static_cast<uint32_t>(set);
        for (int c = 1; c <= nodes; ++c)
            for (int r = 1; r < c; ++r) {
                seed = seed * 1103515245u + 12345u;
                const uint32_t pick = (seed >> 16) % 100;
                weights[set].push_back(pick < 20   ? QStringLiteral("-")
                                       : pick < 30 ? QStringLiteral("0%1").arg(pick)
                                                   : QString::number(pick));
            }
    }
    int set = 0;
    try {
        straight.run();
        for (auto _ : state) {
            state.PauseTiming();
            size_t next = 0;
            for (int c = 1; c <= nodes; ++c)
                for (int r = 1; r < c; ++r) straight.type(c, r, weights[set][next++]);
            set = 1 - set;
            state.ResumeTiming();
            straight.run();
            // The window's iteration pauses once more for its repaints; the same here keeps the
            // clock's own cost equal on both sides.
            state.PauseTiming();
            state.ResumeTiming();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// Prints the console report, then each sequence's time as a ratio to the straight one.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the medians count, else the single runs.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (median || run.run_type == Run::RT_Iteration))
                m_times[run.run_name.function_name + "/" + run.run_name.args][median] = {
                    run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* size : {"4", "10"}) {
            const auto ours = m_times.find(std::string("BM_ComputeSequence/") + size);
            const auto straight = m_times.find(std::string("BM_StraightSequence/") + size);
            if (ours == m_times.end() || straight == m_times.end())
                continue;
            const bool median = ours->second.count(true) && straight->second.count(true);
            const Times& a = ours->second[median];
            const Times& b = straight->second[median];
            std::printf(
                "compute sequence, %s vertices: %.3f times the straight implementation in wall time, "
                "%.3f in CPU time (%s)\n",
                size, a.real / b.real, a.cpu / b.cpu, median ? "medians" : "one run each");
        }
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };
    std::map<std::string, std::map<bool, Times>> m_times;
};

BENCHMARK(BM_ComputeSequence)->Apply(sizes);
BENCHMARK(BM_StraightSequence)->Apply(sizes);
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
    app::registerFontSubstitutes();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
