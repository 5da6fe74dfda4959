// The CSV reader over a spreadsheet's exports: separators, quotes, empty fields, the upper half;
// refused files with their exact messages; the text written.
#include "documents/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/file_error.h"
#include "graph/graph_state.h"

namespace {

// Short form of NoEdge that keeps the expected matrices readable; it stands for a cell written as
// a dash or left empty.
constexpr int32_t N = graph::NoEdge;

struct GoodCsv {
    const char* name;
    std::string text;
    int count;
    std::vector<int32_t> upper;  // entries [c][r] for r <= c, row by row: (1,1), (2,1), (3,1), (2,2), ...
};

// The semicolon file shows that $10 is read as hexadecimal 16. In LowerHalfIgnored the -7 lies
// left of the diagonal, so the 2 opposite it takes both cells. A row such as ";4;" has two
// separators and therefore three fields, the outer two empty.
const GoodCsv goodFiles[] = {
    {"Commas", "-,3,1\n3,-,2\n1,2,-\n", 3, {N, 3, 1, N, 2, N}},
    {"Semicolons", "0;7;-5\n7;0;$10\n-5;16;0\n", 3, {0, 7, -5, 0, 16, 0}},
    {"EmptyFieldsAreNoEdges", ";4;\n4;;\n;;\n", 3, {N, 4, N, N, N, N}},
    {"QuotedAndSpacedFields", "\"-\", \" 2\" ,3\n2,-,4\n3,4,-\r\n", 3, {N, 2, 3, N, 4, N}},
    {"LowerHalfIgnored", "1,2\n-7,3\n", 2, {1, 2, 3}},
    {"BlankLinesSkipped", "\n5\n\n\n", 1, {5}},
    {"ByteOrderMark", "\xEF\xBB\xBF-;9\n9;-\n", 2, {N, 9, N}},
};

class CsvReads : public testing::TestWithParam<GoodCsv> {};

TEST_P(CsvReads, TheMatrix) {
    const GoodCsv& good = GetParam();
    const documents::GraphDocument d = documents::parseCsvText(good.text, "m.csv");
    // Stops the test on a wrong count, because the loops below index the expected list by it and a
    // larger matrix would run past the end.
    ASSERT_EQ(d.count, good.count);
    size_t k = 0;
    for (int r = 1; r <= d.count; ++r) {
        // Starting at the diagonal makes k follow the order of the list: for three vertices it
        // visits (1,1), (2,1), (3,1), (2,2), (3,2), (3,3) as k goes from 0 to 5.
        for (int c = r; c <= d.count; ++c) {
            EXPECT_EQ(d.weights[c][r], good.upper[k]) << "cell " << c << "," << r;
            EXPECT_EQ(d.weights[r][c], good.upper[k]) << "mirror of cell " << c << "," << r;
            ++k;
        }
    }
    // A matrix of n vertices uses n(n+1)/2 entries, 6 for three, so a list with spare values fails
    // here.
    EXPECT_EQ(k, good.upper.size());
    EXPECT_TRUE(d.title.empty());
    EXPECT_FALSE(d.positions.has_value());
}

INSTANTIATE_TEST_SUITE_P(Files, CsvReads, testing::ValuesIn(goodFiles),
                         [](const testing::TestParamInfo<GoodCsv>& info) {
                             return std::string(info.param.name);
                         });

struct BadCsv {
    const char* name;
    std::string text;
    const char* message;
};

// A closing separator opens one more, empty field: "1;2;" has three values and so demands three
// rows. That shortage of rows is reported before the short second row. In "1;2,5" the semicolon
// separates, so "2,5" stays one field and fails as a number.
const BadCsv badFiles[] = {
    {"Empty", "", "Файл «m.csv»: в файле нет ни одной строки матрицы."},
    {"OnlyBlankLines", "\n  \n", "Файл «m.csv»: в файле нет ни одной строки матрицы."},
    {"ElevenColumns", "1,2,3,4,5,6,7,8,9,10,11\n",
     "Файл «m.csv», строка 1: в строке 11 значений, а вершин может быть от 1 до 10."},
    {"RowTooShort", "1,2,3\n1,2,3\n1,2\n", "Файл «m.csv», строка 3: ожидалось 3 значения, найдено 2."},
    {"RowOfOne", "1,2\n5\n", "Файл «m.csv», строка 2: ожидалось 2 значения, найдено 1."},
    {"TrailingSeparator", "1;2;\n1;2\n",
     "Файл «m.csv»: в первой строке 3 значения, значит, ожидалось 3 строки матрицы, найдено 2."},
    {"MoreRowsThanColumns", "1,2\n1,2\n1,2\n",
     "Файл «m.csv», строка 3: лишняя строка: в матрице 2 столбца, значит, 2 строки."},
    {"FewerRows", "1,2,3,4,5\n1,2,3,4,5\n",
     "Файл «m.csv»: в первой строке 5 значений, значит, ожидалось 5 строк матрицы, найдено 2."},
    {"DecimalComma", "1;2,5\n2,5;1\n",
     "Файл «m.csv», строка 1: вес «2,5» в столбце 2 не является целым числом."},
    {"Text", "-,a\n-,-\n", "Файл «m.csv», строка 1: вес «a» в столбце 2 не является целым числом."},
    {"BadUtf8", "1,2\n\xFF,2\n", "Файл «m.csv», строка 2: текст не в кодировке UTF-8."},
};

class CsvRefuses : public testing::TestWithParam<BadCsv> {};

TEST_P(CsvRefuses, WithItsMessage) {
    try {
        documents::parseCsvText(GetParam().text, "m.csv");
        // Reached when the parser throws nothing, so an accepted bad file cannot pass unnoticed.
        FAIL() << "accepted";
    } catch (const documents::FileError& e) {
        EXPECT_EQ(e.message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CsvRefuses, testing::ValuesIn(badFiles),
                         [](const testing::TestParamInfo<BadCsv>& info) {
                             return std::string(info.param.name);
                         });

TEST(CsvText, WritesSemicolonsAndDashes) {
    documents::GraphDocument d;
    d.title = "не пишется";
    d.count = 3;
    // Row and column 0 are padding, since vertices count from 1. The values are symmetric because
    // the reader mirrors one half, and the round trip below could not be equal otherwise.
    const int32_t w[4][4] = {{}, {0, N, -7, 0}, {0, -7, N, 150}, {0, 0, 150, N}};
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r) {
            d.weights[c][r] = w[c][r];
        }
    }
    const std::string text = documents::formatCsvText(d);
    // Both halves are written, and a missing edge (-) stays distinct from a weight of 0.
    EXPECT_EQ(text, "-;-7;0\n-7;-;150\n0;150;-\n");
    documents::GraphDocument back = documents::parseCsvText(text, "m.csv");
    // The text carries no title, so it is put back before the whole documents are compared.
    back.title = d.title;
    EXPECT_EQ(back, d);
}

}  // namespace
