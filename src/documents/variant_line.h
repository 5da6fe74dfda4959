// How a variant's number and parameters are written: on the «Вариант:» line of a file and in
// the teaching window's header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/graph_document.h"

namespace documents {

// "17, веса от 1 до 20, плотность 50 %, единственное дерево" (the count is the file's own).
std::string formatVariantLine(const VariantInfo& info);
// The number and parameters of a text written by formatVariantLine, the count left at its
// default; nullopt for any other text. The values are not checked against their ranges.
std::optional<VariantInfo> parseVariantLine(std::string_view text);

// "Вариант 17: 6 вершин, веса от 1 до 20, плотность 50 %, единственное дерево".
std::string variantHeading(const VariantInfo& info);

}  // namespace documents
