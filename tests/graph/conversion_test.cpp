// The integer conversion over its accepted and refused forms, and the decimal text.
#include "graph/conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "graph/errors.h"

namespace {

using graph::intToStr;
using graph::strToInt;

// Runs texts through strToInt and checks either the number returned or the exact refusal message,
// then checks intToStr against fixed texts. One table holds the accepted and the refused forms;
// the optional value decides which branch of the parameterized test a row takes, and the row's
// name becomes part of the test's name. The decimal test closes the loop by feeding the result of
// intToStr back to strToInt.
struct ConversionCase {
    const char* name;
    std::string text;
    std::optional<int32_t> value;  // nullopt: the text must be refused
};

constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

// Hex digits fill a 32-bit pattern, so $FFFFFFFF is -1, and a minus sign negates that pattern:
// -$FFFFFFFF is 1 and -$80000000 wraps back to itself. The limit of eight hex digits applies after
// leading zeros. 18446744073709551621 is 2^64 + 5, which would pass as 5 if a 64-bit sum wrapped
// unnoticed. The NUL row needs its explicit length of 3, since a plain literal would end at the
// NUL, and its split literal, since the 2 would otherwise join the octal escape.
const ConversionCase conversionCases[] = {
    // The accepted forms.
    {"OneLeadingSpace", " 12", 12},
    {"ManyLeadingSpaces", "     12", 12},
    {"PlusSign", "+7", 7},
    {"LeadingZeros", "007", 7},
    {"MinusZero", "-0", 0},
    {"Zero", "0", 0},
    {"HexDollar", "$1F", 31},
    {"HexLowerX", "x1f", 31},
    {"HexUpperX", "X1F", 31},
    {"HexZeroLowerX", "0x1f", 31},
    {"HexZeroUpperX", "0X1F", 31},
    {"HexMixedCase", "$aBcDeF", 0xABCDEF},
    {"NegativeHex", "-$10", -16},
    {"PlusHex", "+$10", 16},
    {"SpacesSignHex", "  -x10", -16},
    {"HexAllOnes", "$FFFFFFFF", -1},
    {"HexEightDigits", "$12345678", 0x12345678},
    {"HexLeadingZerosFree", "$000000001", 1},
    {"HexManyLeadingZerosEightDigits", "0x0000000000FFFFFFFF", -1},
    {"HexTopBit", "$80000000", Min32},
    {"NegatedHexTopBit", "-$80000000", Min32},
    {"NegatedHexAllOnes", "-$FFFFFFFF", 1},
    {"NegatedHexMax", "-$7FFFFFFF", -Max32},
    {"HexMax", "$7FFFFFFF", Max32},
    {"LargestDecimal", "2147483647", Max32},
    {"SmallestDecimal", "-2147483648", Min32},
    {"LargestWithLeadingZeros", "0000000000002147483647", Max32},
    {"SmallestWithLeadingZeros", "-0000000000002147483648", Min32},
    {"NoEdgeNumber", "999", 999},
    // The refused forms.
    {"AboveLargest", "2147483648", std::nullopt},
    {"BelowSmallest", "-2147483649", std::nullopt},
    {"FarOutOfRange", "99999999999999999999999", std::nullopt},
    {"TwoToThe64PlusFive", "18446744073709551621", std::nullopt},
    {"TrailingSpace", "12 ", std::nullopt},
    {"Empty", "", std::nullopt},
    {"SpacesAlone", "   ", std::nullopt},
    {"LonePlus", "+", std::nullopt},
    {"LoneMinus", "-", std::nullopt},
    {"DollarAlone", "$", std::nullopt},
    {"XAlone", "x", std::nullopt},
    {"ZeroXAlone", "0x", std::nullopt},
    {"ZeroUpperXAlone", "0X", std::nullopt},
    {"SignedPrefixAlone", "-$", std::nullopt},
    {"HexNineDigits", "$123456789", std::nullopt},
    {"HexNineDigitsAfterZeros", "$00123456789", std::nullopt},
    {"HexBadDigit", "$1G", std::nullopt},
    {"HexSignAfterPrefix", "$-1", std::nullopt},
    {"DoubledZeroBeforeX", "00x1", std::nullopt},
    {"DoubleMinus", "--1", std::nullopt},
    {"PlusMinus", "+-1", std::nullopt},
    {"SpaceAfterSign", "- 1", std::nullopt},
    {"DecimalPoint", "1.5", std::nullopt},
    {"Exponent", "1e3", std::nullopt},
    {"LeadingTab", "\t12", std::nullopt},
    {"TrailingTab", "12\t", std::nullopt},
    {"SpaceInside", "1 2", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"Cyrillic", "\xD1\x91\xD0\xBB\xD0\xBA\xD0\xB0", std::nullopt},  // "ёлка"
    {"FullwidthDigit", "\xEF\xBC\x91", std::nullopt},                // U+FF11
    {"SpacesAroundTheDigits", "  12 ", std::nullopt},
    {"MinusThenSpace", "- ", std::nullopt},
    {"NulInside",
     std::string("1\0"
                 "2",
                 3),
     std::nullopt},  // quoted with its NUL byte
};

class ConversionTable : public testing::TestWithParam<ConversionCase> {};

// A refused text is quoted in the message exactly as given, byte for byte.
TEST_P(ConversionTable, AcceptsOrRefusesWithTheTextQuoted) {
    const ConversionCase& c = GetParam();
    // Asks whether a number is expected, not whether it is nonzero, so the rows that expect 0 take
    // this branch too.
    if (c.value) {
        EXPECT_EQ(strToInt(c.text), *c.value);
        return;
    }
    try {
        const int32_t got = strToInt(c.text);
        ADD_FAILURE() << "accepted as " << got;
    } catch (const graph::EConvertError& e) {
        // The std::string is joined whole, so the row with a NUL inside is compared over its full
        // length instead of ending at that byte.
        EXPECT_EQ(e.message(), "'" + c.text + "' is not a valid integer value");
    }
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a new
// row must follow that as well.
INSTANTIATE_TEST_SUITE_P(Texts, ConversionTable, testing::ValuesIn(conversionCases),
                         [](const testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(DecimalText, ShortestFormOfExtremesAndSmallValues) {
    const struct {
        const char* name;
        int32_t value;
        const char* text;
    } cases[] = {
        {"zero", 0, "0"},
        {"minus five", -5, "-5"},
        {"seven", 7, "7"},
        {"no edge", 999, "999"},
        {"ten", 10, "10"},
        {"largest", Max32, "2147483647"},
        {"smallest", Min32, "-2147483648"},
        {"minus one", -1, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(intToStr(c.value), c.text);
        // The smallest value is the hard one here: its magnitude, 2147483648, does not fit in
        // int32_t, so a conversion that first negated it in that type would overflow.
        EXPECT_EQ(strToInt(intToStr(c.value)), c.value);
    }
}

}  // namespace
