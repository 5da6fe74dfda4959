// Numbered exercise variants: the parameters and a number give one graph, the same on every
// machine and build, with the property the parameters ask for.
#pragma once

#include <cstdint>
#include <string>

#include "documents/graph_document.h"
#include "errors/program_error.h"

namespace documents {

inline constexpr uint32_t MaxVariantNumber = 999999;
inline constexpr int32_t MaxVariantWeight = 99;  // weights of a variant lie in -99..99

// Parameters or a number out of range for a variant.
class ParameterError : public errors::ProgramError {
public:
    using errors::ProgramError::ProgramError;
};

// The Russian sentence on what is wrong with the parameters, or "" when they make a variant:
// count 2..10 (3..10 for ties), weights -99..99 with min <= max, density 0..100, number 1..999999.
std::string variantProblem(const VariantParams& params, uint32_t number);

// Variant `number`: a graph of params.count vertices whose weights lie in the range; a random
// spanning tree (one per part when disconnected, two parts) plus further pairs until the density
// is reached, then adjusted so that the property holds: every edge outside the minimum tree
// heavier than the tree's path between its ends (unique tree), or one equal to it (ties). Title
// «Вариант N», no positions, `variant` set. Throws ParameterError for what variantProblem names.
GraphDocument variant(const VariantParams& params, uint32_t number);

}  // namespace documents
