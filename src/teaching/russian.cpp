/*
 * Formats numbers, nouns, vertices and edges as text. The functions build on each other: plural
 * joins number and pluralForm, and edgeWithWeight goes through edgeName to walkName, so the sign
 * and the dash are each written in one place.
 */
#include "teaching/russian.h"

namespace teaching {

const char* pluralForm(int64_t n, const char* one, const char* few, const char* many) {
    // Unsigned so that the most negative value has a magnitude too.
    const uint64_t m = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const uint64_t lastTwo = m % 100;
    const uint64_t last = m % 10;
    // Tested before the last digit: 12 and 112 end in 2 yet take many, while 22 takes few.
    if (lastTwo >= 11 && lastTwo <= 14) {
        return many;
    }
    if (last == 1) {
        return one;
    }
    if (last >= 2 && last <= 4) {
        return few;
    }
    return many;
}

std::string plural(int64_t n, const char* one, const char* few, const char* many) {
    return number(n) + " " + pluralForm(n, one, few, many);
}

std::string number(int64_t value) {
    if (value >= 0) {
        return std::to_string(value);
    }
    // The magnitude unsigned, so that the most negative value has one too.
    return "\u2212" + std::to_string(0 - static_cast<uint64_t>(value));
}

std::string vertexSet(const std::vector<int>& vertices) {
    std::string out = "{";
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        out += std::to_string(vertices[i]);
    }
    return out + "}";
}

std::string vertexList(const std::vector<int>& vertices) {
    std::string out;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0) {
            out += i + 1 == vertices.size() ? " и " : ", ";
        }
        out += std::to_string(vertices[i]);
    }
    return out;
}

// Keeps the order and repeats of the input, so a closed walk must already end with its first
// vertex.
std::string walkName(const std::vector<int>& vertices) {
    std::string out;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (i > 0) {
            out += "\u2013";
        }
        out += std::to_string(vertices[i]);
    }
    return out;
}

// Orders the ends here, so an edge stored as 4, 2 is still named 2–4.
std::string edgeName(const Edge& edge) {
    const int lo = edge.a < edge.b ? edge.a : edge.b;
    const int hi = edge.a < edge.b ? edge.b : edge.a;
    return walkName({lo, hi});
}

std::string edgeWithWeight(const Edge& edge) {
    return edgeName(edge) + " (вес " + number(edge.weight) + ")";
}

}  // namespace teaching
