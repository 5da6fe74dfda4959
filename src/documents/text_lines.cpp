/*
 * Cuts a file's bytes into numbered lines, and lines into words. splitLines is the gate: it checks
 * the size, drops a byte order mark, then cuts and validates line by line, so its callers work on
 * well-formed UTF-8 with no ASCII control character but the tab. trimmed and words return views
 * into the text they are given, which must outlive the result.
 */
#include "documents/text_lines.h"

#include <cstdint>

#include "documents/words.h"

namespace documents {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at `pos`, or 0 when it is malformed: a stray continuation
// byte, a cut sequence, an overlong form, a surrogate or a code point above U+10FFFF.
size_t sequenceLength(std::string_view text, size_t pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t length = 0;
    uint32_t code = 0;
    if (lead < 0x80) {
        // C0 and C1 could start nothing but overlong forms, and F5 and above would pass U+10FFFF,
        // so these leads are refused along with stray continuation bytes.
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (pos + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Adds six bits for each continuation byte: D0 96 starts with 0x10 and becomes 0x10 << 6 |
        // 0x16 = 0x416.
        code = code << 6 | (byte(pos + i) & 0x3F);
    }
    // E0 80 80 decodes to 0 and is overlong; F4 90 80 80 decodes to 0x110000 and is too large.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

void checkLine(std::string_view text, int number, const std::string& file) {
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t length = sequenceLength(text, pos);
        if (length == 0) {
            throw lineError(file, number, "текст не в кодировке UTF-8.");
        }
        const auto c = static_cast<unsigned char>(text[pos]);
        // splitLines strips one "\r" at the end of a line beforehand, so a "\r" inside a line is
        // refused here.
        if (length == 1 && ((c < 0x20 && c != '\t') || c == 0x7F)) {
            throw lineError(file, number,
                            "недопустимый управляющий символ с кодом " + std::to_string(c) + ".");
        }
        pos += length;
    }
}

}  // namespace

std::vector<TextLine> splitLines(std::string_view bytes, const std::string& file) {
    if (bytes.size() > MaxFileSize) {
        throw fileError(file, " больше 1 МиБ (" +
                                  counted(static_cast<int64_t>(bytes.size()), "байт", "байта", "байт") +
                                  "); файл графа не бывает так велик.");
    }
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    std::vector<TextLine> lines;
    int number = 0;
    // A final "\n" adds no line: "a\nb\n" gives two. Empty lines in between are kept, so that the
    // numbers in messages match the file.
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        ++number;
        checkLine(text, number, file);
        lines.push_back({number, text});
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    while (true) {
        // A run of blanks separates once and blanks at the ends make no empty words, so a blank
        // text yields an empty list.
        const size_t begin = text.find_first_not_of(" \t", pos);
        if (begin == std::string_view::npos) {
            return out;
        }
        const size_t end = text.find_first_of(" \t", begin);
        out.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) {
            return out;
        }
        pos = end;
    }
}

}  // namespace documents
