// Numbered variants: a fixed table of parameters and numbers with the exact graphs they make (a
// change of the generator fails here), the property checked by the teaching core over many
// numbers, and the parameters refused.
#include "documents/variant.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/graph_text.h"
#include "documents/variant_line.h"
#include "teaching/summary.h"

namespace {

using documents::Property;
using documents::VariantParams;

// The rows of the grid as it shows them, cells separated by one space.
std::string rowsOf(const documents::GraphDocument& d) {
    std::string out;
    for (int r = 1; r <= d.count; ++r) {
        // Vertices are numbered from 1, and cellText takes the column before the row. The
        // separator goes in front of each cell but the first, so no row ends in a space.
        for (int c = 1; c <= d.count; ++c) {
            if (c > 1) {
                out += ' ';
            }
            out += documents::cellText(d, c, r);
        }
        out += "\n";
    }
    return out;
}

// One pinned graph. The rows field is the full output of rowsOf, with adjacent string literals
// joined by the compiler and a newline after the last row too.
struct FixedVariant {
    const char* name;
    VariantParams params;
    uint32_t number;
    const char* rows;
};

// The edge counts follow the density where the property leaves room. Unique6Number1 has 15 pairs
// at 50 %, which is 7.5 and rounds up to 8 edges. TiesSparse has 10 pairs at 40 %, which is 4,
// just enough for a bare tree on 5 vertices, so a fifth edge is added to make the tie. In
// Disconnected7 vertex 3 stands alone, and the other six share 13 edges, 60 % of 21 pairs rounded
// from 12.6. ZeroNeverDrawn allows weights 0 to 1 and gets nothing but 1.
const FixedVariant fixedVariants[] = {
    {"Unique6Number1",
     {6, 1, 20, 50, Property::UniqueTree},
     1,
     "- 4 - 9 18 -\n"
     "4 - - - 8 18\n"
     "- - - - - 17\n"
     "9 - - - 10 8\n"
     "18 8 - 10 - -\n"
     "- 18 17 8 - -\n"},
    {"Unique6Number2",
     {6, 1, 20, 50, Property::UniqueTree},
     2,
     "- 13 - - 5 11\n"
     "13 - 16 - 9 -\n"
     "- 16 - 14 18 7\n"
     "- - 14 - - -\n"
     "5 9 18 - - -\n"
     "11 - 7 - - -\n"},
    {"UniqueFromThreeWeights",
     {5, 1, 3, 100, Property::UniqueTree},
     17,
     "- 2 3 1 2\n"
     "2 - 3 3 3\n"
     "3 3 - 3 1\n"
     "1 3 3 - 3\n"
     "2 3 1 3 -\n"},
    {"TiesSparse",
     {5, 1, 9, 40, Property::Ties},
     3,
     "- 4 8 - -\n"
     "4 - - 7 8\n"
     "8 - - - 3\n"
     "- 7 - - -\n"
     "- 8 3 - -\n"},
    {"TiesLastNumberNoDensity",
     {4, -5, 5, 0, Property::Ties},
     999999,
     "- 3 - 4\n"
     "3 - 3 4\n"
     "- 3 - -\n"
     "4 4 - -\n"},
    {"Disconnected7",
     {7, 1, 30, 60, Property::Disconnected},
     12,
     "- 21 - - 8 23 -\n"
     "21 - - 20 4 7 23\n"
     "- - - - - - -\n"
     "- 20 - - 10 9 20\n"
     "8 4 - 10 - 6 16\n"
     "23 7 - 9 6 - 30\n"
     "- 23 - 20 16 30 -\n"},
    {"Unique10Negative",
     {10, -99, 99, 30, Property::UniqueTree},
     123456,
     "- -8 41 - - - - - - -\n"
     "-8 - - -61 - - - - - -\n"
     "41 - - -14 - - -96 - -38 -\n"
     "- -61 -14 - 64 - -87 - 3 32\n"
     "- - - 64 - - - - 80 -\n"
     "- - - - - - - - 60 -\n"
     "- - -96 -87 - - - - - 8\n"
     "- - - - - - - - - -2\n"
     "- - -38 3 80 60 - - - -\n"
     "- - - 32 - - 8 -2 - -\n"},
    {"ZeroNeverDrawn",
     {3, 0, 1, 100, Property::Ties},
     8,
     "- 1 1\n"
     "1 - 1\n"
     "1 1 -\n"},
};

class FixedVariants : public testing::TestWithParam<FixedVariant> {};

// Compares text rather than matrices, so a failure prints the whole grid and a deliberate change
// of the generator can be copied back into the table.
TEST_P(FixedVariants, MakeTheirGraph) {
    const FixedVariant& v = GetParam();
    const documents::GraphDocument d = documents::variant(v.params, v.number);
    EXPECT_EQ(rowsOf(d), v.rows);
    EXPECT_EQ(d.title, "Вариант " + std::to_string(v.number));
    // A fatal check, because the next lines dereference the optional.
    ASSERT_TRUE(d.variant.has_value());
    EXPECT_EQ(d.variant->params, v.params);
    EXPECT_EQ(d.variant->number, v.number);
    // A generated graph carries no vertex positions.
    EXPECT_FALSE(d.positions.has_value());
    // The saved file names the variant and reads back the same graph.
    EXPECT_EQ(documents::parseGraphText(documents::formatGraphText(d), "v.ostov"), d);
}

INSTANTIATE_TEST_SUITE_P(Table, FixedVariants, testing::ValuesIn(fixedVariants),
                         [](const testing::TestParamInfo<FixedVariant>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// Parameters without a number or expected grid, because the test runs through the numbers itself
// and checks properties instead of exact weights.
struct Sweep {
    const char* name;
    VariantParams params;
};

// The rows press on the limits of each property. UniqueFewWeights must find a single minimum tree
// in a complete graph of 21 edges with only the weights 1 and 2. TiesSmall spans -1 to 1, where 0
// is not allowed as an edge, leaving two weights. DisconnectedPair asks for 100 % density on two
// vertices, yet their one possible edge has to stay out.
const Sweep sweeps[] = {
    {"UniqueWide", {8, 1, 50, 60, Property::UniqueTree}},
    {"UniqueFewWeights", {7, 1, 2, 100, Property::UniqueTree}},
    {"UniqueNegative", {10, -20, 20, 40, Property::UniqueTree}},
    {"TiesDense", {6, 1, 10, 80, Property::Ties}},
    {"TiesTree", {9, 1, 99, 0, Property::Ties}},
    {"TiesSmall", {3, -1, 1, 50, Property::Ties}},
    {"DisconnectedDense", {10, 1, 9, 100, Property::Disconnected}},
    {"DisconnectedPair", {2, 5, 5, 100, Property::Disconnected}},
};

class VariantProperty : public testing::TestWithParam<Sweep> {};

// The checks are fatal so that the first bad number stops the sweep, instead of repeating the same
// failure up to a thousand times.
TEST_P(VariantProperty, HoldsForTheFirstThousandNumbers) {
    const VariantParams& p = GetParam().params;
    for (uint32_t number = 1; number <= 1000; ++number) {
        const documents::GraphDocument d = documents::variant(p, number);
        // The summary is worked out by the teaching core from the bare matrix, so the generator is
        // not checked against its own idea of the property.
        const teaching::Summary s =
            teaching::summarize(teaching::TeachingGraph::fromMatrix(d.count, d.weights));
        // Collected over the whole matrix and asserted once per number, which lets the failure
        // message show the full grid.
        bool inRange = true;
        for (int a = 1; a <= d.count; ++a) {
            for (int b = 1; b <= d.count; ++b) {
                const int32_t w = d.weights[a][b];
                // Each entry must equal its mirror image. A cell without an edge passes anywhere,
                // while an edge must lie off the diagonal, differ from 0 and stay within the
                // limits, both ends included.
                inRange =
                    inRange && w == d.weights[b][a] &&
                    (w == graph::NoEdge ? true : (a != b && w != 0 && w >= p.minWeight && w <= p.maxWeight));
            }
        }
        ASSERT_TRUE(inRange) << "number " << number << "\n" << rowsOf(d);
        switch (p.property) {
            case Property::UniqueTree:
                // Connectedness is checked first, because a single minimum tree is meant to span
                // all the vertices.
                ASSERT_EQ(s.components.size(), 1u) << "number " << number;
                ASSERT_EQ(s.minimumTreeCount, 1u) << "number " << number;
                break;
            case Property::Ties:
                ASSERT_EQ(s.components.size(), 1u) << "number " << number;
                // Any count above one will do, as the property promises a choice of trees and not
                // how many there are.
                ASSERT_GT(s.minimumTreeCount, 1u) << "number " << number;
                break;
            case Property::Disconnected:
                // Exactly two parts, so a graph that falls into three fails as well.
                ASSERT_EQ(s.components.size(), 2u) << "number " << number;
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, VariantProperty, testing::ValuesIn(sweeps),
                         [](const testing::TestParamInfo<Sweep>& info) {
                             return std::string(info.param.name);
                         });

TEST(Variant, TheDensityGivesTheNumberOfEdgesWherePropertiesAllowIt) {
    // 10 vertices: 45 pairs; 40 % is 18 edges, rounded from 18.0; 50 % of 45 is 22.5, rounded up.
    const struct {
        // The density in percent, and beside it the edges it asks for. For density 0 the table
        // holds 9, the bare tree on 10 vertices, and the check below expects one more.
        int32_t density;
        int edges;
    } cases[] = {{0, 9}, {40, 18}, {50, 23}, {100, 45}};
    for (const auto& c : cases) {
        const documents::GraphDocument d = documents::variant({10, 1, 99, c.density, Property::Ties}, 5);
        int edges = 0;
        for (int a = 1; a <= 10; ++a) {
            // Starting at a + 1 visits each pair once. A full scan would count every edge twice,
            // as the matrix is symmetric.
            for (int b = a + 1; b <= 10; ++b) {
                // The comparison adds 1 for an edge and 0 otherwise.
                edges += d.weights[a][b] != graph::NoEdge;
            }
        }
        // Ties add one edge to a bare tree when the density leaves none outside it.
        EXPECT_EQ(edges, c.density == 0 ? 10 : c.edges) << "density " << c.density;
    }
}

// Parameters that must be turned down, with the exact text shown to the user.
struct Refused {
    const char* name;
    VariantParams params;
    uint32_t number;
    const char* message;
};

// Each row breaks one rule and keeps the others, so the message can come from that rule alone. The
// numeric limits are tested one step outside: 1 and 11 vertices, -100 and 100 for weights, 101 %
// and the numbers 0 and 1000000. TiesOnTwo is refused because two vertices have one possible edge
// and therefore no second tree.
const Refused refused[] = {
    {"OneVertex", {1, 1, 9, 50, Property::UniqueTree}, 1, "Число вершин задания должно быть от 2 до 10."},
    {"ElevenVertices",
     {11, 1, 9, 50, Property::Disconnected},
     1,
     "Число вершин задания должно быть от 2 до 10."},
    {"TiesOnTwo",
     {2, 1, 9, 50, Property::Ties},
     1,
     "Для задания с несколькими минимальными деревьями нужно от 3 до 10 вершин."},
    {"WeightTooLow",
     {5, -100, 9, 50, Property::UniqueTree},
     1,
     "Веса задания должны лежать от -99 до 99, наименьший не больше наибольшего."},
    {"WeightTooHigh",
     {5, 1, 100, 50, Property::UniqueTree},
     1,
     "Веса задания должны лежать от -99 до 99, наименьший не больше наибольшего."},
    {"RangeReversed",
     {5, 9, 1, 50, Property::UniqueTree},
     1,
     "Веса задания должны лежать от -99 до 99, наименьший не больше наибольшего."},
    {"OnlyZero",
     {5, 0, 0, 50, Property::UniqueTree},
     1,
     "Среди весов задания должен быть хотя бы один, кроме 0: вес 0 означает, что ребра нет."},
    {"DensityAbove100",
     {5, 1, 9, 101, Property::UniqueTree},
     1,
     "Плотность задания должна быть от 0 до 100 %."},
    {"NumberZero", {5, 1, 9, 50, Property::UniqueTree}, 0, "Номер варианта должен быть от 1 до 999999."},
    {"NumberTooLarge",
     {5, 1, 9, 50, Property::UniqueTree},
     1000000,
     "Номер варианта должен быть от 1 до 999999."},
};

class VariantRefuses : public testing::TestWithParam<Refused> {};

// The refusal is reachable in two ways, by asking for the problem beforehand or by catching the
// exception, and both must give the same text.
TEST_P(VariantRefuses, WithItsMessage) {
    const Refused& r = GetParam();
    EXPECT_EQ(documents::variantProblem(r.params, r.number), r.message);
    try {
        documents::variant(r.params, r.number);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "made a variant";
    } catch (const documents::ParameterError& e) {
        EXPECT_EQ(e.message(), r.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Parameters, VariantRefuses, testing::ValuesIn(refused),
                         [](const testing::TestParamInfo<Refused>& info) {
                             return std::string(info.param.name);
                         });

// The vertex word changes its Russian plural form with the count, as 6 and 2 show, and a negative
// lower weight keeps its sign.
TEST(Variant, HeadingNamesTheNumberAndParameters) {
    EXPECT_EQ(documents::variantHeading({{6, -3, 20, 45, Property::Disconnected}, 31}),
              "Вариант 31: 6 вершин, веса от -3 до 20, плотность 45 %, несвязный граф");
    EXPECT_EQ(documents::variantHeading({{2, 1, 1, 100, Property::UniqueTree}, 1}),
              "Вариант 1: 2 вершины, веса от 1 до 1, плотность 100 %, единственное дерево");
}

}  // namespace
