// The Russian pieces of the file messages: plural forms, quoted file texts and the message frame
// «Файл «…», строка N: …».
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/file_error.h"

namespace documents {

// The form of a noun that the number asks for, given as for 1, 2 and 5: "вес", "веса", "весов".
const char* pluralForm(int64_t n, const char* one, const char* few, const char* many);
// "5 весов", "1 вес", "22 веса".
std::string counted(int64_t n, const char* one, const char* few, const char* many);

// A text from a file as a message quotes it: in «», at most 40 characters, longer ones cut with "…".
std::string quoted(std::string_view text);

// The text with its first letter in lower case, for a sentence quoted after a colon (Cyrillic
// capitals А..Я and Latin A..Z; anything else is kept).
std::string lowerFirst(std::string text);

// «Файл «<file>», строка <line>: <what>» (what ends with its own full stop).
FileError lineError(const std::string& file, int line, const std::string& what);
// «Файл «<file>»<what>»: what starts with ": ", " " or whatever joins it to the name.
FileError fileError(const std::string& file, const std::string& what);

}  // namespace documents
