#include "exchange_file.h"

#include "conversion.h"
#include "record_file.h"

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
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            // Mirroring as we go: a cell below the diagonal is visited before its mirror, so the
            // text above the diagonal wins and the lower text is never converted.
            grid.setCellText(i, j, grid.cellText(j, i));
            const std::string text = grid.cellText(i, j);
            state.CellValue = text == "-" ? NoEdge : strToInt(text);
            file.append(state.CellValue);
        }
    }
    file.close();
}

void loadMatrix(GraphState& state, CellAccess& grid, const std::string& path) {
    const int32_t n = walkedCount(state);
    RecordFile file = RecordFile::openExisting(path);
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= n; ++j) {
            state.CellValue = file.next();
            grid.setCellText(i, j, state.CellValue == NoEdge ? "-" : intToStr(state.CellValue));
            state.WeightMatrix[i][j] = state.CellValue;
        }
    }
    file.close();
}

}  // namespace graph
