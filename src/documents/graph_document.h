// One graph as a document: the count and weights as the weight grid holds them, with an optional
// title, note, vertex positions and the parameters of the exercise variant it was generated from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "graph/graph_state.h"

namespace documents {

// The extension of the program's own graph files and the first word of their first line.
inline constexpr const char* GraphExtension = ".ostov";
inline constexpr const char* FormatName = "ОСТОВ";
inline constexpr int FormatVersion = 1;

// A vertex position is a press on the source picture: x 0..567, y 0..284.
inline constexpr int32_t PictureWidth = 568;
inline constexpr int32_t PictureHeight = 285;

// What a generated exercise is made to show.
enum class Property { UniqueTree, Ties, Disconnected };

struct VariantParams {
    int32_t count = 6;      // vertices, 2..10 (3..10 for ties)
    int32_t minWeight = 1;  // weights lie in minWeight..maxWeight, both within -99..99
    int32_t maxWeight = 20;
    int32_t density = 50;  // percent of the vertex pairs that are joined, 0..100
    Property property = Property::UniqueTree;

    friend bool operator==(const VariantParams&, const VariantParams&) = default;
};

struct VariantInfo {
    VariantParams params;
    uint32_t number = 1;  // 1..999999

    friend bool operator==(const VariantInfo&, const VariantInfo&) = default;
};

struct VertexPosition {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const VertexPosition&, const VertexPosition&) = default;
};

using Positions = std::array<VertexPosition, graph::MaxNodes + 1>;  // [1..count]

struct GraphDocument {
    std::string title;  // one line, may be empty
    std::string note;   // lines joined by "\n", may be empty
    int32_t count = 0;  // 1..10
    // weights[c][r] is cell (c, r) of the weight grid, c and r from 1 to count; graph::NoEdge
    // stands for "-". Symmetric: the half right of the diagonal is the one a file gives.
    graph::Matrix weights{};
    std::optional<Positions> positions;
    std::optional<VariantInfo> variant;

    friend bool operator==(const GraphDocument&, const GraphDocument&) = default;
};

// The text cell (c, r) shows for the document: "-" for graph::NoEdge, else the decimal text.
std::string cellText(const GraphDocument& document, int c, int r);

// The Russian name of a property as files and the teaching window write it:
// «единственное дерево», «несколько деревьев», «несвязный граф».
const char* propertyName(Property property);
// The property of a name written by propertyName; nullopt for any other text.
std::optional<Property> propertyFromName(const std::string& name);

}  // namespace documents
