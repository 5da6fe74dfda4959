// The help page's worked example is what the window computes: its weights, typed into the grid
// as the page shows them, give the tree and the total that the page works out by hand.
#include <QFile>
#include <QRegularExpression>

#include "form_fixture.h"

namespace {

using uitest::FormFixture;

struct Weight {
    int column;
    int row;
    QString text;
};

// The weights of the example table in the page's section on growing the tree.
std::vector<Weight> exampleWeights() {
    QFile file(QStringLiteral(PROJECT1_HELP_PAGE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype section = page.indexOf(QStringLiteral("id=\"growth\""));
    const qsizetype start = page.indexOf(QStringLiteral("<table"), section);
    const qsizetype end = page.indexOf(QStringLiteral("</table>"), start);
    EXPECT_TRUE(section >= 0 && start > section && end > start);
    const QString table = page.mid(start, end - start);
    std::vector<Weight> weights;
    static const QRegularExpression rowPattern(
        QStringLiteral("<tr><th>(\\d+)</th>((?:<td>[^<]*</td>)+)</tr>"));
    static const QRegularExpression cellPattern(QStringLiteral("<td>([^<]*)</td>"));
    for (const auto& rowMatch : rowPattern.globalMatch(table)) {
        const int row = rowMatch.captured(1).toInt();
        int column = 0;
        for (const auto& cellMatch : cellPattern.globalMatch(rowMatch.captured(2))) {
            ++column;
            if (cellMatch.captured(1) != QStringLiteral("-"))
                weights.push_back({column, row, cellMatch.captured(1)});
        }
    }
    return weights;
}

TEST_F(FormFixture, HelpPagesWorkedExampleIsWhatTheWindowComputes) {
    const std::vector<Weight> weights = exampleWeights();
    ASSERT_EQ(weights.size(), 5u) << "1-2, 1-3, 2-3, 2-4 and 3-4, all above the diagonal";
    for (const Weight& weight : weights) {
        ASSERT_LT(weight.row, weight.column) << "the page's example stands above the diagonal";
        typeIntoCell(form->sg, weight.column, weight.row, weight.text);
    }
    compute();

    // The page's steps: 1-3 (1), then 3-2 (2), then 2-4 (5); both halves, "-" elsewhere.
    QStringList expected(16, QStringLiteral("-"));
    const auto put = [&expected](int a, int b, const char* text) {
        expected[(a - 1) * 4 + (b - 1)] = QString::fromLatin1(text);
        expected[(b - 1) * 4 + (a - 1)] = QString::fromLatin1(text);
    };
    put(1, 3, "1");
    put(2, 3, "2");
    put(2, 4, "5");
    EXPECT_EQ(cells(form->sr, 4), expected);
    int total = 0;
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j) total += form->graphState().TreeMatrix[i][j];
    EXPECT_EQ(total, 8);
}

}  // namespace
