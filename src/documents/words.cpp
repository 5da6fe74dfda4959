#include "documents/words.h"

namespace documents {

namespace {

constexpr size_t QuotedCharacters = 40;

bool continuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

const char* pluralForm(int64_t n, const char* one, const char* few, const char* many) {
    const uint64_t m = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    if (m % 100 >= 11 && m % 100 <= 14) {
        return many;
    }
    if (m % 10 == 1) {
        return one;
    }
    if (m % 10 >= 2 && m % 10 <= 4) {
        return few;
    }
    return many;
}

std::string counted(int64_t n, const char* one, const char* few, const char* many) {
    return std::to_string(n) + " " + pluralForm(n, one, few, many);
}

std::string quoted(std::string_view text) {
    // Counts characters, not bytes, so that a cut never splits one; the texts quoted here are
    // valid UTF-8 (lines are checked before anything in them is quoted).
    size_t characters = 0;
    size_t end = 0;
    while (end < text.size()) {
        if (!continuationByte(static_cast<unsigned char>(text[end]))) {
            if (characters == QuotedCharacters) {
                return "«" + std::string(text.substr(0, end)) + "…»";
            }
            ++characters;
        }
        ++end;
    }
    return "«" + std::string(text) + "»";
}

std::string lowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    } else if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xD0) {
        // U+0410..U+041F are D0 90..9F, lower case D0 B0..BF; U+0420..U+042F are D0 A0..AF,
        // lower case D1 80..8F.
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x90 && second <= 0x9F) {
            text[1] = static_cast<char>(second + 0x20);
        } else if (second >= 0xA0 && second <= 0xAF) {
            text[0] = static_cast<char>(0xD1);
            text[1] = static_cast<char>(second - 0x20);
        }
    }
    return text;
}

FileError lineError(const std::string& file, int line, const std::string& what) {
    return FileError("Файл «" + file + "», строка " + std::to_string(line) + ": " + what, line);
}

FileError fileError(const std::string& file, const std::string& what) {
    return FileError("Файл «" + file + "»" + what, 0);
}

}  // namespace documents
