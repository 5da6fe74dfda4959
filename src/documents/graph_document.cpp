/*
 * Turns cell weights into text and maps properties to their Russian names and back through one
 * table.
 */
#include "documents/graph_document.h"

#include "graph/conversion.h"

namespace documents {

namespace {

struct PropertyName {
    Property property;
    const char* name;
};

// Both lookups scan this table, so a property without a row gets the name "" and cannot be found
// by name. Names must stay distinct, as the first match wins.
constexpr PropertyName PropertyNames[] = {
    {Property::UniqueTree, "единственное дерево"},
    {Property::Ties, "несколько деревьев"},
    {Property::Disconnected, "несвязный граф"},
};

}  // namespace

std::string cellText(const GraphDocument& document, int c, int r) {
    const int32_t weight = document.weights[c][r];
    return weight == graph::NoEdge ? "-" : graph::intToStr(weight);
}

const char* propertyName(Property property) {
    for (const PropertyName& entry : PropertyNames) {
        if (entry.property == property) {
            return entry.name;
        }
    }
    return "";
}

std::optional<Property> propertyFromName(const std::string& name) {
    for (const PropertyName& entry : PropertyNames) {
        if (name == entry.name) {
            return entry.property;
        }
    }
    return std::nullopt;
}

}  // namespace documents
