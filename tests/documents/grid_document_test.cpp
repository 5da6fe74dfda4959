// The document of a weight grid: the half right of the diagonal as the compute reads it, and the
// grids that make no graph file.
#include "documents/grid_document.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "graph/errors.h"

namespace {

using Cells = std::map<std::pair<int, int>, std::string>;

std::function<std::string(int, int)> reader(const Cells& cells) {
    return [&cells](int c, int r) {
        const auto it = cells.find({c, r});
        return it == cells.end() ? std::string() : it->second;
    };
}

TEST(GridDocument, ReadsTheUpperHalfAndMirrorsIt) {
    // Column first: (2, 1) is right of the diagonal in row 1; (1, 2) its mirror, never read.
    const Cells cells = {{{1, 1}, "-"},   {{2, 1}, " $1F"}, {{3, 1}, "-7"}, {{1, 2}, "junk"}, {{2, 2}, "0"},
                         {{3, 2}, "999"}, {{1, 3}, ""},     {{2, 3}, "x"},  {{3, 3}, "007"}};
    const documents::GraphDocument d = documents::documentFromGrid(3, reader(cells));
    const int32_t expected[4][4] = {{}, {0, 999, 31, -7}, {0, 31, 0, 999}, {0, -7, 999, 7}};
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(d.weights[c][r], expected[c][r]) << "cell " << c << "," << r;
        }
    }
    EXPECT_EQ(d.count, 3);
    EXPECT_TRUE(d.title.empty());
    EXPECT_FALSE(d.positions.has_value());
}

TEST(GridDocument, RefusesACellThatIsNoWeightWithTheConversionsMessage) {
    const Cells cells = {{{1, 1}, "-"}, {{2, 1}, "1.5"}, {{1, 2}, "-"}, {{2, 2}, "-"}};
    try {
        documents::documentFromGrid(2, reader(cells));
        FAIL() << "accepted";
    } catch (const graph::EConvertError& e) {
        EXPECT_EQ(e.message(), "'1.5' is not a valid integer value");
    }
}

TEST(GridDocument, RefusesACountOutsideOneToTen) {
    for (const int32_t count : {0, -3, 11}) {
        try {
            documents::documentFromGrid(count, reader({}));
            ADD_FAILURE() << "accepted " << count;
        } catch (const documents::GridError& e) {
            EXPECT_EQ(e.message(), "Граф не сохранён: в таблице должно быть от 1 до 10 вершин, а их " +
                                       std::to_string(count) + ".");
        }
    }
}

}  // namespace
