// The error report for the longest texts the editors take (32767 characters): a digit followed
// by combining accents, which Qt shapes as one cluster at a cost that grows with the square of
// its length, and plain digits; each at the longest length shown exactly (1000) and at the
// editors' limit. One iteration makes the report, shows it, paints it and closes it, the way
// a failed compute brings it up. Beside it, the stock message box with the exact text, as the
// report was made before, at the lengths where that finishes in reasonable time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "app/fonts.h"
#include "platform/error_report.h"

namespace {

constexpr QChar CombiningAcute(0x0301);

QString accents(int length) {
    return QStringLiteral("1") + QString(length - 1, CombiningAcute);
}

QString digits(int length) {
    return QString(length, u'7');
}

QString message(const QString& quote) {
    return "'" + quote + "' is not a valid integer value";
}

void showAndClose(QMessageBox& box) {
    box.show();
    box.repaint();
    box.hide();
}

// The report as the program shows it.
void report(benchmark::State& state, const QString& quote) {
    const QString text = message(quote);
    const QString shown = message(platform::shownQuote(quote));
    for (auto _ : state) {
        auto box = platform::makeErrorReport(nullptr, text, shown);
        showAndClose(*box);
    }
}

// The stock box laying out the whole exact text.
void stockBox(benchmark::State& state, const QString& quote) {
    const QString text = message(quote) + ".";
    for (auto _ : state) {
        QMessageBox box;
        box.setIcon(QMessageBox::Critical);
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        showAndClose(box);
    }
}

void BM_ReportAccents(benchmark::State& state) {
    report(state, accents(static_cast<int>(state.range(0))));
}
void BM_ReportDigits(benchmark::State& state) {
    report(state, digits(static_cast<int>(state.range(0))));
}
void BM_StockBoxAccents(benchmark::State& state) {
    stockBox(state, accents(static_cast<int>(state.range(0))));
}
void BM_StockBoxDigits(benchmark::State& state) {
    stockBox(state, digits(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_ReportAccents)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportDigits)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockBoxAccents)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockBoxDigits)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    app::registerFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
