/*
 * Converts a graph to and from a square matrix written as separated text. Parsing drops blank
 * lines, takes the separator and the matrix size from the first remaining row, and holds the other
 * rows to that size before any document is returned. Kept lines carry their own numbers, so an
 * error names the right line even after blank ones. Formatting writes semicolons, which the parser
 * recognises from the first row.
 */
#include "documents/csv_text.h"

#include <vector>

#include "documents/text_lines.h"
#include "documents/words.h"
#include "graph/conversion.h"
#include "graph/errors.h"

namespace documents {

namespace {

// The result has at least one field, and empty ones are kept: "3;;5" gives three fields and "1;2;"
// gives three, the last empty.
std::vector<std::string_view> fields(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    while (true) {
        const size_t end = text.find(separator);
        std::string_view field = trimmed(text.substr(0, end));
        // The length test stops a lone quote from serving as both ends. The second trim handles
        // spaces inside the quotes, so `" 7 "` becomes 7.
        if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
            field = trimmed(field.substr(1, field.size() - 2));
        }
        out.push_back(field);
        if (end == std::string_view::npos) {
            return out;
        }
        text.remove_prefix(end + 1);
    }
}

std::string valuesCount(int64_t n) {
    return counted(n, "значение", "значения", "значений");
}

int32_t readField(const std::string& file, const TextLine& line, std::string_view field, int column) {
    // An empty cell and a dash both mean that the vertices are not joined.
    if (field.empty() || field == "-") {
        return graph::NoEdge;
    }
    // The conversion error knows nothing of the file, so it is replaced by one that names the line
    // and the column.
    try {
        return graph::strToInt(std::string(field));
    } catch (const graph::EConvertError&) {
        throw lineError(
            file, line.number,
            "вес " + quoted(field) + " в столбце " + std::to_string(column) + " не является целым числом.");
    }
}

}  // namespace

GraphDocument parseCsvText(std::string_view bytes, const std::string& file) {
    std::vector<TextLine> rows;
    for (const TextLine& line : splitLines(bytes, file)) {
        if (!trimmed(line.text).empty()) {
            rows.push_back(line);
        }
    }
    if (rows.empty()) {
        throw fileError(file, ": в файле нет ни одной строки матрицы.");
    }
    // One semicolon in the first row decides for the whole file. A row with neither separator is a
    // single field, a matrix of one vertex.
    const char separator = rows[0].text.find(';') != std::string_view::npos ? ';' : ',';
    const int n = static_cast<int>(fields(rows[0].text, separator).size());
    if (n > graph::MaxNodes) {
        throw lineError(file, rows[0].number,
                        "в строке " + valuesCount(n) + ", а вершин может быть от 1 до 10.");
    }
    if (static_cast<int>(rows.size()) > n) {
        // Index n is the first surplus row: with three columns and five rows, the fourth row is
        // reported.
        throw lineError(file, rows[n].number,
                        "лишняя строка: в матрице " + counted(n, "столбец", "столбца", "столбцов") +
                            ", значит, " + counted(n, "строка", "строки", "строк") + ".");
    }
    if (static_cast<int>(rows.size()) < n) {
        throw fileError(file, ": в первой строке " + valuesCount(n) + ", значит, ожидалось " +
                                  counted(n, "строка", "строки", "строк") + " матрицы, найдено " +
                                  std::to_string(rows.size()) + ".");
    }
    // Exactly n rows are left at this point, so rows[r - 1] stays in range below.
    GraphDocument document;
    document.count = n;
    for (int r = 1; r <= n; ++r) {
        const std::vector<std::string_view> row = fields(rows[r - 1].text, separator);
        if (static_cast<int>(row.size()) != n) {
            throw lineError(file, rows[r - 1].number,
                            "ожидалось " + valuesCount(n) + ", найдено " + std::to_string(row.size()) + ".");
        }
        for (int c = 1; c <= n; ++c) {
            // Cells below the diagonal are parsed too, so text that is no number is refused there
            // as well, but the stored weight comes from the diagonal and above. A 5 in row 1,
            // column 2 fills both [2][1] and [1][2].
            const int32_t weight = readField(file, rows[r - 1], row[c - 1], c);
            if (c >= r) {
                document.weights[c][r] = weight;
                document.weights[r][c] = weight;
            }
        }
    }
    return document;
}

std::string formatCsvText(const GraphDocument& document) {
    std::string out;
    for (int r = 1; r <= document.count; ++r) {
        for (int c = 1; c <= document.count; ++c) {
            if (c > 1) {
                out += ';';
            }
            // The column goes before the row here, the reverse of the loop order.
            out += cellText(document, c, r);
        }
        out += "\n";
    }
    return out;
}

}  // namespace documents
