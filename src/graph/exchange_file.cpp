#include "graph/exchange_file.h"

#include "graph/conversion.h"
#include "graph/record_file.h"

namespace graph {

std::string exchangeFilePath(const std::string& directory) {
    if (directory.empty()) {
        return "in.krs";
    }
    return directory.back() == '/' ? directory + "in.krs" : directory + "/in.krs";
}

void saveMatrix(GraphState& state, CellAccess& grid, const std::string& path) {
    const int32_t n = walkedCount(state);
    RecordFile file = RecordFile::create(path);
    std::string text;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            // Mirroring as we go: a cell below the diagonal is visited before its mirror, so the
            // text above the diagonal wins and the lower text is never converted.
            grid.copyCellText(j, i, i, j);
            grid.readCellText(i, j, text);
            state.CellValue = text == "-" ? NoEdge : strToInt(text);
            // One write per record, right after its conversion: a failure leaves exactly the
            // records before it in the file.
            file.append(state.CellValue);
        }
    }
    file.close();
}

void loadMatrix(GraphState& state, CellAccess& grid, const std::string& path) {
    const int32_t n = walkedCount(state);
    RecordFile file = RecordFile::openExisting(path);
    // All records are read at once; a missing record, or a failed read, still fails at the
    // entry it belongs to, after the entries before it have taken their values.
    file.readAhead(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            state.CellValue = file.next();
            if (state.CellValue == NoEdge)
                grid.writeCellText(i, j, "-");
            else
                grid.writeCellText(i, j, intToStr(state.CellValue));
            state.WeightMatrix[i][j] = state.CellValue;
        }
    }
    file.close();
}

}  // namespace graph
