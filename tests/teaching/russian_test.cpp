// The Russian words of the sentences: plural forms by the last one and two digits, vertex sets
// and lists, edge names with an en dash.
#include "teaching/russian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using teaching::Edge;

struct PluralRow {
    int64_t n;
    const char* expected;
};

TEST(RussianPlural, EdgeFormsFollowTheLastDigits) {
    // Worked out by hand from the rule: 11-14 take the many-form whatever their last digit.
    const PluralRow rows[] = {
        {0, "0 рёбер"},
        {1, "1 ребро"},
        {2, "2 ребра"},
        {3, "3 ребра"},
        {4, "4 ребра"},
        {5, "5 рёбер"},
        {10, "10 рёбер"},
        {11, "11 рёбер"},
        {12, "12 рёбер"},
        {13, "13 рёбер"},
        {14, "14 рёбер"},
        {15, "15 рёбер"},
        {21, "21 ребро"},
        {22, "22 ребра"},
        {25, "25 рёбер"},
        {45, "45 рёбер"},
        {101, "101 ребро"},
        {111, "111 рёбер"},
        {112, "112 рёбер"},
        {122, "122 ребра"},
        {-1, "−1 ребро"},
        {-12, "−12 рёбер"},
        {100000000, "100000000 рёбер"},
    };
    for (const PluralRow& row : rows) {
        EXPECT_EQ(teaching::plural(row.n, "ребро", "ребра", "рёбер"), row.expected) << row.n;
    }
}

TEST(RussianPlural, MostNegativeValueHasAForm) {
    // 9223372036854775808 ends in 08: the many-form.
    EXPECT_STREQ(teaching::pluralForm(std::numeric_limits<int64_t>::min(), "a", "b", "c"), "c");
    EXPECT_EQ(teaching::plural(std::numeric_limits<int64_t>::min(), "a", "b", "c"), "−9223372036854775808 c");
}

TEST(RussianNames, SetsListsAndEdges) {
    EXPECT_EQ(teaching::vertexSet({}), "{}");
    EXPECT_EQ(teaching::vertexSet({3}), "{3}");
    EXPECT_EQ(teaching::vertexSet({1, 2, 5}), "{1, 2, 5}");
    EXPECT_EQ(teaching::vertexList({6}), "6");
    EXPECT_EQ(teaching::vertexList({6, 7}), "6 и 7");
    EXPECT_EQ(teaching::vertexList({5, 6, 7}), "5, 6 и 7");
    EXPECT_EQ(teaching::edgeName(Edge{2, 4, 3}), "2\u20134");
    EXPECT_EQ(teaching::edgeName(Edge{10, 9, 3}), "9\u201310");
    EXPECT_EQ(teaching::edgeWithWeight(Edge{1, 2, std::numeric_limits<int32_t>::min()}),
              "1\u20132 (вес −2147483648)");
    EXPECT_EQ(teaching::walkName({3, 1, 2, 5, 3}), "3\u20131\u20132\u20135\u20133");
}

}  // namespace
