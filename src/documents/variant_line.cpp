/*
 * Writes a variant's number and parameters as one line of text and reads such a line back.
 * formatVariantLine joins four pieces with ", " and parseVariantLine takes them apart at the same
 * separator, so wording, order and separator must change in both together. variantHeading reuses
 * the formatted line and adds the vertex count, which the line lacks.
 */
#include "documents/variant_line.h"

#include <vector>

#include "documents/text_lines.h"
#include "documents/words.h"
#include "graph/conversion.h"
#include "graph/errors.h"

namespace documents {

namespace {

// Keeps empty pieces, and a text without the separator comes back whole. The separator must not be
// empty, or the loop would not advance.
std::vector<std::string_view> pieces(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> out;
    while (true) {
        const size_t end = text.find(separator);
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return out;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::optional<int32_t> integer(std::string_view text) {
    try {
        return graph::strToInt(std::string(text));
    } catch (const graph::EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string formatVariantLine(const VariantInfo& info) {
    const VariantParams& p = info.params;
    return std::to_string(info.number) + ", веса от " + std::to_string(p.minWeight) + " до " +
           std::to_string(p.maxWeight) + ", плотность " + std::to_string(p.density) + " %, " +
           propertyName(p.property);
}

std::optional<VariantInfo> parseVariantLine(std::string_view text) {
    const std::vector<std::string_view> parts = pieces(text, ", ");
    if (parts.size() != 4) {
        return std::nullopt;
    }
    // Extra blanks between words do no harm, but "плотность 50%" without the space gives two words
    // instead of three and is refused.
    const std::vector<std::string_view> range = words(parts[1]);
    const std::vector<std::string_view> density = words(parts[2]);
    if (range.size() != 5 || range[0] != "веса" || range[1] != "от" || range[3] != "до" ||
        density.size() != 3 || density[0] != "плотность" || density[2] != "%") {
        return std::nullopt;
    }
    const std::optional<int32_t> number = integer(trimmed(parts[0]));
    const std::optional<int32_t> low = integer(range[2]);
    const std::optional<int32_t> high = integer(range[4]);
    const std::optional<int32_t> percent = integer(density[1]);
    const std::optional<Property> property = propertyFromName(std::string(trimmed(parts[3])));
    // A negative number would wrap in the cast below, -1 becoming 4294967295. 0 passes here,
    // though variantProblem refuses it.
    if (!number || *number < 0 || !low || !high || !percent || !property) {
        return std::nullopt;
    }
    VariantInfo info;
    info.number = static_cast<uint32_t>(*number);
    info.params.minWeight = *low;
    info.params.maxWeight = *high;
    info.params.density = *percent;
    info.params.property = *property;
    return info;
}

// Cuts the number and ", " off the formatted line: for 17 that is 2 + 2 bytes, all ASCII, so no
// Cyrillic letter is split.
std::string variantHeading(const VariantInfo& info) {
    return "Вариант " + std::to_string(info.number) + ": " +
           counted(info.params.count, "вершина", "вершины", "вершин") + ", " +
           formatVariantLine(info).substr(std::to_string(info.number).size() + 2);
}

}  // namespace documents
