// A class set of handouts: 30 worksheets with their keys for 10-vertex variants (made, analysed,
// laid out and written as one PDF in memory), and one walkthrough of both methods, on the
// offscreen platform. The target is under 2 s for the class set on one core.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QGuiApplication>
#include <vector>

#include "documents/variant.h"
#include "paper/pdf_file.h"
#include "paper/walkthrough_pages.h"
#include "paper/worksheet_pages.h"

namespace {

documents::GraphDocument variant(uint32_t number, documents::Property property) {
    documents::VariantParams params;
    params.count = 10;
    params.density = 60;
    params.property = property;
    return documents::variant(params, number);
}

void classSet(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<paper::Lesson> lessons;
        for (uint32_t v = 1; v <= 30; ++v)
            lessons.emplace_back(paper::Subject{variant(v, documents::Property::Ties), {}, 1});
        const QByteArray pdf = paper::pdfDocument(QStringLiteral("class"), [&](QPagedPaintDevice& device) {
            paper::printWorksheets(device, lessons, true, paper::footerText(QDate(2026, 12, 21)));
        });
        benchmark::DoNotOptimize(pdf.data());
        state.counters["bytes"] = static_cast<double>(pdf.size());
    }
}
BENCHMARK(classSet)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void walkthroughBoth(benchmark::State& state) {
    const paper::Lesson lesson(paper::Subject{variant(1, documents::Property::UniqueTree), {}, 1});
    for (auto _ : state) {
        const QByteArray pdf = paper::pdfDocument(QStringLiteral("walk"), [&](QPagedPaintDevice& device) {
            paper::printWalkthrough(device, lesson, paper::Methods::Both,
                                    paper::footerText(QDate(2026, 12, 21)));
        });
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(walkthroughBoth)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
