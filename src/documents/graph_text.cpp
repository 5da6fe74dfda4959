/*
 * Converts between the line-based ".ostov" text and a GraphDocument. Reading first splits the
 * bytes into numbered lines, then one reader object walks them in a fixed order: format line,
 * header, weight rows, optional positions, end. The steps share a cursor into the lines and a
 * half-filled document; the header has to come before the rows, since it sets the vertex count
 * that their loops and indexes rely on. The first refused line ends the read with an exception, so
 * no partial document gets out. Writing emits the same keys in an order the reader accepts.
 */
#include "documents/graph_text.h"

#include <algorithm>
#include <vector>

#include "documents/text_lines.h"
#include "documents/variant.h"
#include "documents/variant_line.h"
#include "documents/words.h"
#include "graph/conversion.h"
#include "graph/errors.h"

namespace documents {

namespace {

constexpr std::string_view TitleKey = "Название:";
constexpr std::string_view NoteKey = "Заметка:";
constexpr std::string_view CountKey = "Вершин:";
constexpr std::string_view VariantKey = "Вариант:";
constexpr std::string_view WeightsKey = "Веса:";
constexpr std::string_view PositionsKey = "Положения:";

bool startsWith(std::string_view text, std::string_view key) {
    return text.substr(0, key.size()) == key;
}

// A line that holds nothing for the reader: blank, or a comment from "#" on.
bool ignored(std::string_view text) {
    const std::string_view t = trimmed(text);
    // The "#" has to be the first non-blank character; further along the line it is ordinary text,
    // so a title may hold one.
    return t.empty() || t.front() == '#';
}

// Good for one read() call, since the cursor and the seen-line fields are not reset. It keeps a
// reference to the file name, so the caller's string must outlive it; parseGraphText uses it
// within one expression.
class GraphTextReader {
public:
    GraphTextReader(std::string_view bytes, const std::string& file)
        : m_file(file), m_lines(splitLines(bytes, file)) {}

    GraphDocument read() {
        readFormatLine();
        readHeader();
        readWeights();
        readPositions();
        skipToEnd();
        return m_document;
    }

private:
    [[noreturn]] void fail(const TextLine& line, const std::string& what) const {
        throw lineError(m_file, line.number, what);
    }

    // The next line that is not blank or a comment, or nullptr at the end.
    const TextLine* next() {
        while (m_pos < m_lines.size() && ignored(m_lines[m_pos].text)) {
            ++m_pos;
        }
        // The pointers stay valid for the reader's life because m_lines is not changed after
        // construction.
        return m_pos < m_lines.size() ? &m_lines[m_pos++] : nullptr;
    }

    void readFormatLine() {
        if (m_lines.empty()) {
            throw fileError(m_file, " пуст.");
        }
        // Taken straight from the list and not through next(), so a blank line or a comment ahead
        // of the format line is refused.
        const TextLine& line = m_lines[m_pos++];
        const std::vector<std::string_view> w = words(line.text);
        const std::string expected = std::string(FormatName) + " " + std::to_string(FormatVersion);
        if (w.empty() || w[0] != FormatName) {
            fail(line, "это не файл графа: первая строка должна быть «" + expected + "».");
        }
        if (w.size() != 2) {
            fail(line,
                 "первая строка должна быть «" + expected + "», а не " + quoted(trimmed(line.text)) + ".");
        }
        if (w[1] != std::to_string(FormatVersion)) {
            fail(line, "версия формата " + quoted(w[1]) + " неизвестна; программа читает версию " +
                           std::to_string(FormatVersion) + ".");
        }
    }

    void readHeader() {
        while (const TextLine* line = next()) {
            const std::string_view text = trimmed(line->text);
            // The whole line must equal the key: weights put on the same line, as in «Веса: 5», go
            // on to readHeaderLine and are refused there as an unknown line.
            if (text == WeightsKey) {
                finishHeader(*line);
                m_weightsLine = line->number;
                return;
            }
            readHeaderLine(*line, text);
        }
        throw fileError(m_file, ": нет строки «Веса:», за которой идёт матрица весов.");
    }

    void readHeaderLine(const TextLine& line, std::string_view text) {
        if (startsWith(text, NoteKey)) {
            const std::string_view value = trimmed(text.substr(NoteKey.size()));
            // Counts lines instead of testing the note for emptiness, so leading empty lines
            // survive: a bare «Заметка:» followed by «Заметка: a» gives "\na".
            if (m_noteLines++ > 0) {
                m_document.note += '\n';
            }
            m_document.note += value;
        } else if (startsWith(text, TitleKey)) {
            once(line, m_titleLine, "Название");
            m_document.title = std::string(trimmed(text.substr(TitleKey.size())));
        } else if (startsWith(text, CountKey)) {
            once(line, m_countLine, "Вершин");
            readCount(line, trimmed(text.substr(CountKey.size())));
        } else if (startsWith(text, VariantKey)) {
            once(line, m_variantLine, "Вариант");
            m_variant = parseVariantLine(trimmed(text.substr(VariantKey.size())));
            if (!m_variant) {
                fail(line, "вариант записан не так; ожидалось, например, «Вариант: " +
                               formatVariantLine({VariantParams{}, 17}) + "».");
            }
        } else {
            fail(line, "непонятная строка " + quoted(text) + ".");
        }
    }

    // Line numbers start at 1, so 0 in seenAt means the key has not been met; otherwise it holds
    // the line the message points back to.
    void once(const TextLine& line, int& seenAt, const char* key) {
        if (seenAt != 0) {
            fail(line, "«" + std::string(key) + "» уже указано в строке " + std::to_string(seenAt) + ".");
        }
        seenAt = line.number;
    }

    void readCount(const TextLine& line, std::string_view value) {
        int32_t count = 0;
        try {
            count = graph::strToInt(std::string(value));
        } catch (const graph::EConvertError&) {
            fail(line, "число вершин " + quoted(value) + " не является целым числом.");
        }
        // Bounds the later loops and indexes into weights and positions, which use slots 1 to
        // count.
        if (count < 1 || count > graph::MaxNodes) {
            fail(line, "число вершин должно быть от 1 до 10, а не " + std::to_string(count) + ".");
        }
        m_document.count = count;
    }

    // Runs at «Веса:», when the header lines are all in, because they may come in any order. The
    // variant takes its vertex count from «Вершин:» here and is checked after that; a problem is
    // reported at the variant's own line, not at «Веса:».
    void finishHeader(const TextLine& weightsLine) {
        if (m_countLine == 0) {
            fail(weightsLine, "перед «Веса:» должно стоять число вершин, например «Вершин: 5».");
        }
        if (m_variant) {
            m_variant->params.count = m_document.count;
            if (const std::string problem = variantProblem(m_variant->params, m_variant->number);
                !problem.empty()) {
                throw lineError(m_file, m_variantLine, lowerFirst(problem));
            }
            m_document.variant = m_variant;
        }
    }

    // The next row of a block after its key line, `found` rows in; a key line or the end of the
    // file before the block's n rows is a short block.
    const TextLine& blockRow(int keyLine, int found, const char* what) {
        const TextLine* line = next();
        // next() gives no blank lines, so the first word exists. One that ends in a colon is taken
        // for a key: with 4 vertices and 3 rows before «Положения:», the message says 3 were found
        // and points at the block's key line.
        if (line == nullptr || words(line->text)[0].back() == ':') {
            throw lineError(m_file, keyLine,
                            "после неё ожидалось " + counted(m_document.count, "строка", "строки", "строк") +
                                " " + what + ", найдено " + std::to_string(found) + ".");
        }
        return *line;
    }

    void readWeights() {
        const int n = m_document.count;
        for (int r = 1; r <= n; ++r) {
            const TextLine& line = blockRow(m_weightsLine, r - 1, "весов");
            const std::vector<std::string_view> w = words(line.text);
            if (static_cast<int>(w.size()) != n) {
                fail(line, std::string(n == 1 ? "ожидался " : "ожидалось ") +
                               counted(n, "вес", "веса", "весов") + ", " + foundCount(w.size()) + ".");
            }
            for (int c = 1; c <= n; ++c) {
                // Every word is converted, even left of the diagonal where the value is then
                // dropped, so a malformed one is still refused. For n = 3, row 2 "7 0 4" drops the
                // 7, sets weights[2][2] to 0 and both weights[3][2] and weights[2][3] to 4.
                const int32_t weight = readWeight(line, w[c - 1], c);
                if (c >= r) {
                    m_document.weights[c][r] = weight;
                    m_document.weights[r][c] = weight;
                }
            }
        }
    }

    static std::string foundCount(size_t found) {
        const auto n = static_cast<int64_t>(found);
        // Russian agreement: 1 and 21 take «найден», while 2 and 11 take «найдено».
        return std::string(n % 10 == 1 && n % 100 != 11 ? "найден " : "найдено ") + std::to_string(n);
    }

    int32_t readWeight(const TextLine& line, std::string_view word, int column) const {
        if (word == "-") {
            return graph::NoEdge;
        }
        try {
            return graph::strToInt(std::string(word));
        } catch (const graph::EConvertError&) {
            fail(line, "вес " + quoted(word) + " в столбце " + std::to_string(column) +
                           " не является целым числом.");
        }
    }

    void readPositions() {
        const size_t before = m_pos;
        const TextLine* line = next();
        if (line == nullptr || trimmed(line->text) != PositionsKey) {
            // The block is optional: putting the cursor back lets skipToEnd meet the same line and
            // refuse it.
            m_pos = before;
            return;
        }
        // Slots outside 1..count stay (0, 0); comparing two documents compares those slots too.
        Positions positions{};
        for (int v = 1; v <= m_document.count; ++v) {
            positions[v] = readPosition(blockRow(line->number, v - 1, "положений"));
        }
        m_document.positions = positions;
    }

    VertexPosition readPosition(const TextLine& line) const {
        const std::vector<std::string_view> w = words(line.text);
        if (w.size() != 2) {
            fail(line, "ожидалось 2 числа, x и y, " + foundCount(w.size()) + ".");
        }
        int32_t xy[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            try {
                xy[i] = graph::strToInt(std::string(w[i]));
            } catch (const graph::EConvertError&) {
                fail(line, "координата " + quoted(w[i]) + " не является целым числом.");
            }
        }
        if (xy[0] < 0 || xy[0] >= PictureWidth || xy[1] < 0 || xy[1] >= PictureHeight) {
            fail(line, "точка (" + std::to_string(xy[0]) + ", " + std::to_string(xy[1]) +
                           ") вне рисунка: x от 0 до 567, y от 0 до 284.");
        }
        return {xy[0], xy[1]};
    }

    void skipToEnd() {
        if (const TextLine* line = next()) {
            fail(*line, "лишняя строка " + quoted(trimmed(line->text)) + " после матрицы весов.");
        }
    }

    const std::string& m_file;
    std::vector<TextLine> m_lines;
    size_t m_pos = 0;
    GraphDocument m_document;
    std::optional<VariantInfo> m_variant;
    int m_noteLines = 0;
    int m_titleLine = 0;
    int m_countLine = 0;
    int m_variantLine = 0;
    int m_weightsLine = 0;
};

// A line break in the title would put the rest of it on a line of its own, which the reader would
// take for another header line.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Pads the cells to the widest text so that the columns line up on the right. With "12" the
// widest, "-" gets one space before it in column 1 and two in later columns, the extra one being
// the separator.
void appendWeights(std::string& out, const GraphDocument& document) {
    const int n = document.count;
    size_t width = 1;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            width = std::max(width, cellText(document, c, r).size());
        }
    }
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            const std::string text = cellText(document, c, r);
            out.append(c > 1 ? width - text.size() + 1 : width - text.size(), ' ');
            out += text;
        }
        out += "\n";
    }
}

}  // namespace

GraphDocument parseGraphText(std::string_view bytes, const std::string& file) {
    return GraphTextReader(bytes, file).read();
}

std::string formatGraphText(const GraphDocument& document) {
    std::string out = std::string(FormatName) + " " + std::to_string(FormatVersion) + "\n";
    if (!document.title.empty()) {
        out += std::string(TitleKey) + " " + oneLine(document.title) + "\n";
    }
    size_t begin = 0;
    // Writes one key line for each line of the note. The <= keeps a trailing empty line: "a\n"
    // gives «Заметка: a» and a bare «Заметка:», which read back as the same note.
    while (!document.note.empty() && begin <= document.note.size()) {
        const size_t end = std::min(document.note.find('\n', begin), document.note.size());
        const std::string line = document.note.substr(begin, end - begin);
        out += std::string(NoteKey) + (line.empty() ? "" : " " + line) + "\n";
        begin = end + 1;
    }
    if (document.variant) {
        out += std::string(VariantKey) + " " + formatVariantLine(*document.variant) + "\n";
    }
    out += std::string(CountKey) + " " + std::to_string(document.count) + "\n";
    // This key ends the header for the reader, so the count and the variant have to be written
    // before it.
    out += std::string(WeightsKey) + "\n";
    appendWeights(out, document);
    if (document.positions) {
        out += std::string(PositionsKey) + "\n";
        for (int v = 1; v <= document.count; ++v) {
            const VertexPosition& p = (*document.positions)[v];
            out += std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
        }
    }
    return out;
}

}  // namespace documents
