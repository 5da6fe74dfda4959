// Repainting both grids of the window after a compute at 10 vertices, against two stock
// QTableWidgets with the same sizes, font, colours and texts; and the whole way from the
// compute timer's tick to the finished frame after a weight was edited.
//
// paintBoth() is a function of its own, so callgrind can count it alone:
//   valgrind --tool=callgrind --toggle-collect='*paintBoth*' bench_grid_repaint --benchmark_filter=...
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <exception>

#include "app/fonts.h"
#include "platform/step_button.h"
#include "platform/string_grid.h"
#include "platform/timer.h"
#include "ui/tform1.h"

namespace {

constexpr int Nodes = 10;

// A shown window after one compute of a 10-vertex graph whose weights are spread over 1..99.
class ComputedWindow {
public:
    ComputedWindow() {
        m_form.setExchangeDirectory(m_folder.path());
        m_form.show();
        QApplication::processEvents();
        m_form.Edit1->setText(QString::number(Nodes));
        m_form.SpeedButton6->click();
        uint32_t seed = 12345u;
        for (int c = 1; c <= Nodes; ++c)
            for (int r = 1; r < c; ++r) {
                seed = seed * 1103515245u + 12345u;
                const uint32_t pick = (seed >> 16) % 100;
                m_form.sg->setCells(c, r, pick < 20 ? QStringLiteral("-") : QString::number(pick));
            }
        m_form.Timer2Timer();
        QApplication::processEvents();
    }
    ui::TForm1& form() { return m_form; }

private:
    QTemporaryDir m_folder;
    ui::TForm1 m_form;
};

// Two stock tables filled as the window's grids are after that compute, in a window laid out
// as the program's: a scroll area of the same size over the content, the tables and the labels
// above them at the same places, the same font and colours.
class StockTables {
public:
    explicit StockTables(ui::TForm1& form) {
        m_window.setFont(form.font());
        m_window.setPalette(form.palette());
        auto* content = new QWidget(&m_window);
        const QRect places[] = {{7, 46, 259, 229}, {7, 293, 259, 229}};
        platform::StringGrid* grids[] = {form.sg, form.sr};
        for (int k = 0; k < 2; ++k) {
            auto* table = new QTableWidget(Nodes, Nodes, content);
            for (int c = 1; c <= Nodes; ++c) {
                table->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(grids[k]->cells(c, 0)));
                table->setVerticalHeaderItem(c - 1, new QTableWidgetItem(grids[k]->cells(0, c)));
                for (int r = 1; r <= Nodes; ++r)
                    table->setItem(r - 1, c - 1, new QTableWidgetItem(grids[k]->cells(c, r)));
            }
            table->horizontalHeader()->setDefaultSectionSize(24);
            table->verticalHeader()->setDefaultSectionSize(21);
            table->horizontalHeader()->setFixedHeight(21);
            table->verticalHeader()->setFixedWidth(24);
            table->setFrameShape(QFrame::NoFrame);
            table->setGeometry(places[k]);
            m_tables[k] = table;
        }
        (new QLabel(QString::fromUtf8("Дано :"), content))->setGeometry(9, 30, 38, 16);
        (new QLabel(QString::fromUtf8("Результат :"), content))->setGeometry(9, 274, 68, 16);
        content->setMinimumSize(ui::TForm1::ContentSize);
        m_window.setWidget(content);
        m_window.setWidgetResizable(true);
        m_window.setFrameShape(QFrame::NoFrame);
        m_window.resize(form.size());
        m_window.show();
        QApplication::processEvents();
    }
    QAbstractScrollArea* table(int k) { return m_tables[k]; }

private:
    QScrollArea m_window;
    QAbstractScrollArea* m_tables[2] = {};
};

// The cells of both grids, which is what a compute changes: each viewport is painted anew at
// once, with whatever overlaps it, and flushed.
[[gnu::noinline]] void paintBoth(QAbstractScrollArea* first, QAbstractScrollArea* second) {
    first->viewport()->repaint();
    second->viewport()->repaint();
}

void BM_WindowGridsRepaint(benchmark::State& state) {
    ComputedWindow window;
    for (auto _ : state) paintBoth(window.form().sg, window.form().sr);
}

void BM_StockTablesRepaint(benchmark::State& state) {
    ComputedWindow window;
    StockTables stock(window.form());
    for (auto _ : state) paintBoth(stock.table(0), stock.table(1));
}

// From the tick to the frame after one weight was edited: the whole sequence, then the paint
// pass of everything it changed (both grids and both pictures) and the flush.
void BM_TickToFrameAfterAnEdit(benchmark::State& state) {
    ComputedWindow window;
    ui::TForm1& form = window.form();
    int weight = 1;
    try {
        for (auto _ : state) {
            state.PauseTiming();
            form.sg->setCells(2, 1, QString::number(weight));
            weight = weight % 98 + 1;
            QApplication::processEvents();
            state.ResumeTiming();
            form.Timer2Timer();
            QApplication::processEvents();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// BENCH_ITERATIONS fixes the count, for a run under callgrind.
void timing(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond);
    if (const int chosen = qEnvironmentVariableIntValue("BENCH_ITERATIONS"); chosen > 0)
        benchmark->Iterations(chosen);
}

BENCHMARK(BM_WindowGridsRepaint)->Apply(timing);
BENCHMARK(BM_StockTablesRepaint)->Apply(timing);
BENCHMARK(BM_TickToFrameAfterAnEdit)->Apply(timing);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    app::registerFontSubstitutes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
