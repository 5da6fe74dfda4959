// Worksheets and their keys read back from the PDF: a sheet per graph from a new page, the blanks
// empty on the sheet and filled in with the core's answers in the key, and the edges asked about.
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "paper/pdf_file.h"
#include "paper/walkthrough_pages.h"
#include "paper/worksheet_pages.h"
#include "paper_graphs.h"
#include "pdf_tools.h"
#include "teaching/russian.h"

using namespace papertest;

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

struct Written {
    QString path;
    paper::Printed printed;
    std::vector<paper::Lesson> lessons;
};

Written writeSheets(const QTemporaryDir& dir, const std::vector<documents::GraphDocument>& documents,
                    bool keys) {
    Written written;
    for (const documents::GraphDocument& d : documents)
        written.lessons.emplace_back(paper::Subject{d, {}, 1});
    written.path = dir.filePath(QStringLiteral("sheets.pdf"));
    const QByteArray bytes = paper::pdfDocument(QStringLiteral("t"), [&](QPagedPaintDevice& device) {
        written.printed =
            paper::printWorksheets(device, written.lessons, keys, paper::footerText(QDate(2026, 12, 21)));
    });
    paper::savePdf(written.path.toStdString(), bytes);
    return written;
}

TEST(WorksheetPdf, SheetsThenKeysEachOnAPageOfItsOwn) {
    QTemporaryDir dir;
    const Written w = writeSheets(dir, {triangle(), square()}, true);
    ASSERT_EQ(pdfPages(w.path), 4);
    EXPECT_EQ(w.printed.pages, 4);
    const char* titles[] = {"Треугольник", "Квадрат", "Треугольник", "Квадрат"};
    for (int p = 1; p <= 4; ++p) {
        const QString page = pdfText(w.path, p);
        EXPECT_TRUE(page.contains(QString::fromUtf8(titles[p - 1]))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Фамилия, имя:"))) << p;
        EXPECT_EQ(page.contains(QStringLiteral("Рабочий лист")), p <= 2) << p;
        EXPECT_EQ(page.contains(QStringLiteral("Ответы к рабочему листу")), p > 2) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Страница %1 из 4").arg(p))) << p;
    }
}

TEST(WorksheetPdf, TheSheetLeavesTheBlanksAndTheKeyFillsThemWithTheCoresAnswers) {
    QTemporaryDir dir;
    const Written w = writeSheets(dir, {triangle(), square()}, true);
    const QString sheet = squeezed(pdfText(w.path, 1));
    const QString key = squeezed(pdfText(w.path, 3));
    const QString squareKey = squeezed(pdfText(w.path, 4));
    // Worked out by hand: Prim takes 1–2 (1) then 2–3 (2); the total is 3, the tree unique.
    const QString keyLines = pdfText(w.path, 3);
    EXPECT_TRUE(keyLines.contains(QStringLiteral("Ответ: 3\n")));
    EXPECT_TRUE(key.contains(squeezed(QStringLiteral("Ответ: да; Минимальных остовов: 1"))));
    EXPECT_TRUE(key.contains(QStringLiteral("11–211"))) << "Prim's first row";
    EXPECT_TRUE(key.contains(QStringLiteral("22–323"))) << "Prim's second row";
    EXPECT_TRUE(squareKey.contains(squeezed(QStringLiteral("Ответ: нет; Минимальных остовов: 4"))));
    EXPECT_FALSE(pdfText(w.path, 1).contains(QStringLiteral("Ответ: 3\n")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("Минимальныхостовов:1")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("11–211")));
    // Every what-if asked: the question on both, the core's sentence only in the key.
    for (const teaching::WhatIf& asked : paper::askedEdges(w.lessons[0].analysis())) {
        const QString name = text(teaching::edgeWithWeight(asked.edge));
        EXPECT_TRUE(sheet.contains(squeezed(name))) << name.toStdString();
        EXPECT_TRUE(key.contains(squeezed(text(asked.sentence)))) << asked.sentence;
        EXPECT_FALSE(sheet.contains(squeezed(text(asked.sentence)))) << asked.sentence;
    }
    EXPECT_TRUE(
        key.contains(squeezed(QStringLiteral("а) До какого веса ребро 1–2 (вес 1) остаётся в остове?"))));
    EXPECT_TRUE(
        key.contains(squeezed(QStringLiteral("б) Ниже какого веса ребро 1–3 (вес 3) входит в остов?"))));
}

struct Asked {
    int a, b;
    teaching::WhatIfKind kind;
    int32_t threshold;
};

// The edges asked about in a triangle 1–2 (1), 2–3 (2), 1–3 (3), thresholds worked out by hand:
// 1–2 stays up to 3 (at 3 it still comes first in the scan), 1–3 enters below 3, 2–3 stays up to
// 2 (at 3 the tie goes to 1–3, which leaves the smaller tree vertex).
TEST(AskedEdges, ATreeEdgeAnOutsideEdgeAndOneMore) {
    const paper::Lesson lesson(paper::Subject{triangle(), {}, 1});
    const std::vector<teaching::WhatIf> asked = paper::askedEdges(lesson.analysis());
    const Asked expected[] = {{1, 2, teaching::WhatIfKind::TreeEdgeStaysUpTo, 3},
                              {1, 3, teaching::WhatIfKind::EntersBelow, 3},
                              {2, 3, teaching::WhatIfKind::TreeEdgeStaysUpTo, 2}};
    ASSERT_EQ(asked.size(), std::size(expected));
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].edge.a, expected[i].a) << i;
        EXPECT_EQ(asked[i].edge.b, expected[i].b) << i;
        EXPECT_EQ(asked[i].kind, expected[i].kind) << i;
        EXPECT_EQ(asked[i].threshold, expected[i].threshold) << i;
    }
}

TEST(AskedEdges, NoneWhenEveryEdgeIsABridge) {
    // A path: every edge is a bridge, so no other edge can take its place.
    const paper::Lesson lesson(paper::Subject{documentOf("", 3, {{1, 2, 4}, {2, 3, 5}}), {}, 1});
    EXPECT_TRUE(paper::askedEdges(lesson.analysis()).empty());
}

TEST(WorksheetPdf, AClassSetOfVariantsKeepsEachVariantOnItsSheetAndItsKey) {
    QTemporaryDir dir;
    std::vector<documents::GraphDocument> documents;
    for (uint32_t v = 1; v <= 5; ++v) documents.push_back(tenVertices(v, documents::Property::Ties));
    const Written w = writeSheets(dir, documents, true);
    const int pages = pdfPages(w.path);
    ASSERT_GE(pages, 10);
    EXPECT_EQ(pages, w.printed.pages);
    // Each sheet and each key starts on a new page with its variant's title; every key's total is
    // the core's.
    const QString all = pdfText(w.path);
    qsizetype at = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t v = 0; v < documents.size(); ++v) {
            const QString heading =
                QString::fromUtf8(pass == 0 ? "Рабочий лист\n" : "Ответы к рабочему листу\n") +
                text(documents[v].title);
            const qsizetype found = all.indexOf(heading, at);
            ASSERT_GE(found, 0) << pass << " " << v;
            at = found + 1;
            if (pass == 1) {
                const QString total =
                    QStringLiteral("Ответ: %1\n").arg(w.lessons[v].analysis().summary.forestTotal);
                EXPECT_EQ(all.indexOf(total, at) >= 0, true) << v;
            }
        }
}

}  // namespace
