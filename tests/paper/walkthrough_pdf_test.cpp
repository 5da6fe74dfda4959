// The walkthrough handout read back from its PDF: pages and their numbers, every sentence of the
// core's traces and summary in order, the running totals, the counts, embedded fonts, no raster.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "paper/pdf_file.h"
#include "paper/walkthrough_pages.h"
#include "paper_graphs.h"
#include "pdf_tools.h"

using namespace papertest;

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The saved file together with what the layout reported while drawing it, so the two can be
// compared.
struct Written {
    QString path;
    paper::Printed printed;
};

// The caller owns the folder because the PDF is read after this returns; the file goes when the
// QTemporaryDir is destroyed.
Written writeWalkthrough(const QTemporaryDir& dir, const documents::GraphDocument& document,
                         paper::Methods methods) {
    const paper::Lesson lesson(paper::Subject{document, {}, 1});
    Written written;
    written.path = dir.filePath(QStringLiteral("walkthrough.pdf"));
    const QByteArray bytes = paper::pdfDocument(QStringLiteral("t"), [&](QPagedPaintDevice& device) {
        // Filled from inside the drawing callback, through the captured reference. The fixed date
        // gives the footer text that the test looks for.
        written.printed =
            paper::printWalkthrough(device, lesson, methods, paper::footerText(QDate(2026, 12, 21)));
    });
    paper::savePdf(written.path.toStdString(), bytes);
    return written;
}

// The sentences the core gives for a method's run, in the order of its steps.
QStringList coreSentences(const teaching::Analysis& analysis, paper::Methods methods) {
    // Methods::Both passes both conditions below, so Prim's sentences come before Kruskal's; the
    // summary follows once, whatever the method. This order is what the test demands of the PDF.
    QStringList sentences;
    if (methods != paper::Methods::Kruskal) {
        for (const teaching::PrimStep& step : analysis.prim.steps) sentences << text(step.sentence);
        for (const std::string& s : analysis.prim.closingSentences) sentences << text(s);
    }
    if (methods != paper::Methods::Prim) {
        // Kruskal's sentence about the order stands before the steps, while Prim's extra sentences
        // close its run.
        sentences << text(analysis.kruskal.orderSentence);
        for (const teaching::KruskalStep& step : analysis.kruskal.steps) sentences << text(step.sentence);
    }
    for (const std::string& s : analysis.summary.sentences) sentences << text(s);
    return sentences;
}

// The running totals the core gives after each step.
std::vector<int64_t> coreTotals(const teaching::Analysis& analysis, paper::Methods methods) {
    // Each run gives 0 for its start, one total per step, and the final total again for its end.
    // Prim on the triangle from vertex 1 gives 0, 1, 3, 3. With both methods the second run starts
    // again from 0.
    std::vector<int64_t> totals;
    if (methods != paper::Methods::Kruskal) {
        totals.push_back(0);
        for (const teaching::PrimStep& step : analysis.prim.steps) totals.push_back(step.totalAfter);
        totals.push_back(analysis.prim.total);
    }
    if (methods != paper::Methods::Prim) {
        totals.push_back(0);
        for (const teaching::KruskalStep& step : analysis.kruskal.steps) totals.push_back(step.totalAfter);
        totals.push_back(analysis.kruskal.total);
    }
    return totals;
}

// A graph with the answers expected of it. `unreached` is the Russian text printed after the
// label, "нет" when there are no such vertices.
struct Case {
    const char* name;
    documents::GraphDocument document;
    paper::Methods methods;
    uint64_t trees;  // worked out by hand
    int components;
    const char* unreached;
    int64_t total;  // of the minimum forest
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case;
// failures then show the name and not a dump of the document.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class WalkthroughPdf : public testing::TestWithParam<Case> {};

// The PDF is held against three sources: the layout's own record, a fresh analysis by the core,
// and numbers worked out by hand. The last would reveal a mistake that the core and the handout
// share.
TEST_P(WalkthroughPdf, ReadsBackAsTheCoreExplainsIt) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    const Written written = writeWalkthrough(dir, c.document, c.methods);
    const int pages = pdfPages(written.path);
    // pdfPages gives -1 when the tool fails, and the page loop below would then check nothing.
    ASSERT_GT(pages, 0);
    EXPECT_EQ(pages, written.printed.pages);
    // Every page carries its number of the real total, and the footer.
    for (int p = 1; p <= pages; ++p) {
        const QString page = pdfText(written.path, p);
        EXPECT_TRUE(page.contains(QStringLiteral("Страница %1 из %2").arg(p).arg(pages))) << "page " << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Поиск минимального остова · 21.12.2026"))) << "page " << p;
    }

    // Long sentences are wrapped on the page, so white space is dropped from both the text and the
    // sentence sought.
    const QString all = squeezed(pdfText(written.path));
    const teaching::Analysis analysis =
        teaching::analyse(teaching::TeachingGraph::fromMatrix(c.document.count, c.document.weights));
    qsizetype at = 0;
    for (const QString& sentence : coreSentences(analysis, c.methods)) {
        const qsizetype found = all.indexOf(squeezed(sentence), at);
        // Must be fatal: going on with -1 would set `at` to 0 and restart the search from the top.
        ASSERT_GE(found, 0) << "missing or out of order: " << sentence.toStdString();
        // The next search begins one character past this match's start, so a sentence that the
        // core gives twice must also be printed twice.
        at = found + 1;
    }
    // The running totals, in order, after each step's sentence.
    QRegularExpression totalLine(QStringLiteral("Сумма весов: (-?\\d+)\n"));
    // Read from the unsqueezed text, because the pattern needs the line break right after the
    // number.
    std::vector<int64_t> totals;
    for (auto match = totalLine.globalMatch(pdfText(written.path)); match.hasNext();)
        totals.push_back(match.next().captured(1).toLongLong());
    // Comparing whole vectors makes a missing, extra or swapped total fail.
    EXPECT_EQ(totals, coreTotals(analysis, c.methods));

    EXPECT_TRUE(all.contains(squeezed(QStringLiteral("Минимальных остовов: %1").arg(c.trees))));
    EXPECT_TRUE(all.contains(squeezed(QStringLiteral("Компонент связности: %1").arg(c.components))));
    // The expected list is squeezed too, so "3 и 4" is sought as "3и4".
    EXPECT_TRUE(all.contains(
        squeezed(QStringLiteral("Недостижимы из вершины 1: ") + QString::fromUtf8(c.unreached))));
    // Here the core itself is checked against the hand-worked values, apart from what was printed.
    EXPECT_EQ(analysis.summary.forestTotal, c.total);
    EXPECT_EQ(analysis.summary.minimumTreeCount, c.trees);
    EXPECT_TRUE(all.contains(squeezed(text(c.document.title)))) << c.document.title;
}

// In the cut-off graph the edge 3–4 of weight 150 does not join, which leaves {1, 2}, {3} and {4}:
// three components, and a forest total of 5, not 155.
const Case cases[] = {
    {"TrianglePrim", triangle(), paper::Methods::Prim, 1, 1, "нет", 3},
    {"TriangleKruskal", triangle(), paper::Methods::Kruskal, 1, 1, "нет", 3},
    {"SquareBoth", square(), paper::Methods::Both, 4, 1, "нет", 3},
    {"CutOffBoth", cutOff(), paper::Methods::Both, 1, 3, "3 и 4", 5},
};
INSTANTIATE_TEST_SUITE_P(Graphs, WalkthroughPdf, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(WalkthroughPdfPages, TenVerticesBothMethodsTakeSeveralStepsPerPage) {
    QTemporaryDir dir;
    const documents::GraphDocument document = tenVertices(7);
    const Written written = writeWalkthrough(dir, document, paper::Methods::Both);
    const teaching::Analysis analysis =
        teaching::analyse(teaching::TeachingGraph::fromMatrix(document.count, document.weights));
    // 9 Prim steps and one per joinable edge for Kruskal, each with its start and end.
    const size_t frames = analysis.prim.steps.size() + 2 + analysis.kruskal.steps.size() + 2;
    // Ten vertices need 10 - 1 = 9 joins, so this also shows that the graph is connected.
    ASSERT_EQ(analysis.prim.steps.size(), 9u);
    const int pages = pdfPages(written.path);
    EXPECT_EQ(pages, written.printed.pages);
    // At least three step pictures share a page; the title page holds the graph as well.
    EXPECT_LE(static_cast<size_t>(pages), 1 + frames / 3);
    // Both bounds use integer division. With 20 Kruskal steps there would be 11 + 22 = 33 frames,
    // hence between 33 / 6 = 5 and 1 + 33 / 3 = 12 pages.
    EXPECT_GE(static_cast<size_t>(pages), frames / 6);
    // The extra picture is the graph's own, placed before the frames.
    EXPECT_EQ(written.printed.pictures.size(), frames + 1);
}

TEST(WalkthroughPdfFonts, EveryFontIsEmbeddedAndNothingIsRaster) {
    QTemporaryDir dir;
    const Written written = writeWalkthrough(dir, square(), paper::Methods::Both);
    const QStringList fonts = pdfFontRows(written.path);
    // An empty list would let the loop pass without checking a font.
    ASSERT_FALSE(fonts.isEmpty());
    bool sans = false, mono = false;
    for (const QString& row : fonts) {
        // name type encoding emb sub uni object ID
        const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << row.toStdString();
        // Counted from the end, because the type can hold a space: in "CID TrueType" it takes two
        // columns. The last five are emb, sub, uni and the two numbers of the object ID; in a row
        // of 9 columns emb is at index 4.
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes"))
            << "not embedded: " << row.toStdString();
        // Sought in the whole row, since splitting at spaces parts "Type" from "3".
        EXPECT_FALSE(row.contains(QLatin1String("Type 3"))) << row.toStdString();
        // `contains` and not equality, as the name of an embedded subset carries a prefix.
        sans = sans || row.contains(QLatin1String("LiberationSans"));
        mono = mono || row.contains(QLatin1String("LiberationMono"));
    }
    EXPECT_TRUE(sans);
    EXPECT_TRUE(mono);
    EXPECT_TRUE(pdfImageRows(written.path).isEmpty()) << pdfImageRows(written.path).join('\n').toStdString();
    // Cyrillic text reads back as text.
    EXPECT_TRUE(pdfText(written.path, 1).contains(QStringLiteral("Разбор построения минимального остова")));
}

}  // namespace
