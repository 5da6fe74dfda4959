// The save and load steps: the weight grid passes through the record file in.krs.
// Records are 4-byte little-endian signed integers, column by column, 999 for "-".
#pragma once

#include <string>
#include <string_view>

#include "graph/graph_state.h"

namespace graph {

// How the steps reach the weight grid: cell (column, row) texts, UTF-8.
class CellAccess {
public:
    virtual ~CellAccess() = default;
    virtual std::string cellText(int column, int row) const = 0;
    virtual void setCellText(int column, int row, const std::string& text) = 0;

    // The steps go through these three; a grid that keeps its texts in another form overrides
    // them to spare a conversion and an allocation per cell.
    // Cell (column, row) takes the text of cell (fromColumn, fromRow).
    virtual void copyCellText(int fromColumn, int fromRow, int column, int row) {
        setCellText(column, row, cellText(fromColumn, fromRow));
    }
    // The text of cell (column, row) replaces the content of `text`.
    virtual void readCellText(int column, int row, std::string& text) const { text = cellText(column, row); }
    virtual void writeCellText(int column, int row, std::string_view text) {
        setCellText(column, row, std::string(text));
    }
};

// The file's full path: the given directory, a "/" unless it ends with one, then "in.krs".
// An empty directory gives the bare name (the current directory).
std::string exchangeFilePath(const std::string& directory);

// Save step: for i = 1..n, j = 1..n, cell (i, j) takes the text of cell (j, i), is converted
// ("-" alone is NoEdge) and appended as the next record to the file created anew at path.
// Throws EConvertError or EInOutError at the failing cell; what was done before stays done.
void saveMatrix(GraphState& state, CellAccess& grid, const std::string& path);

// Load step: reads n x n records in the same order into cell (i, j) ("-" for NoEdge, else the
// decimal text) and WeightMatrix[i][j]. Throws EInOutError; entries before the failure keep
// their new values. Either step closes the file when it ends, failed or not; the EInOutError
// codes and texts are listed in io_errors.h.
void loadMatrix(GraphState& state, CellAccess& grid, const std::string& path);

}  // namespace graph
