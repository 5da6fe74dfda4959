// The Russian words every sentence of the teaching core is built from: numbers with their
// plural forms, vertex sets and edge names. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "teaching/graph_view.h"

namespace teaching {

// The number and the noun in the form that the number asks for: "1 ребро", "2 ребра",
// "5 рёбер", "11 рёбер", "21 ребро". The forms are given as for 1, 2 and 5.
std::string plural(int64_t n, const char* one, const char* few, const char* many);
// Only the chosen form, without the number.
const char* pluralForm(int64_t n, const char* one, const char* few, const char* many);

// "{1, 2, 5}"; "{}" for none.
std::string vertexSet(const std::vector<int>& vertices);
// "6", "6 и 7", "5, 6 и 7".
std::string vertexList(const std::vector<int>& vertices);
// "2–4" with an en dash, the smaller vertex first.
std::string edgeName(const Edge& edge);
// "2–4 (вес 3)".
std::string edgeWithWeight(const Edge& edge);
// A closed or open walk "3–1–2–5–3".
std::string walkName(const std::vector<int>& vertices);
// A number as the teaching texts print it: "7", and a negative one with the typographic minus
// sign U+2212, "−5" (the weight grid's "-5").
std::string number(int64_t value);

}  // namespace teaching
