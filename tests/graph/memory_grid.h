// An in-memory weight grid for the save and load steps, used by the graph tests and the load
// fuzzer: cell texts by (column, row), with every cell that was written kept for inspection.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "graph/exchange_file.h"

namespace graph_test {

// A cell never written reads as the blank text: empty, as in a grid, unless one is given.
class MemoryGrid : public graph::CellAccess {
public:
    explicit MemoryGrid(std::string blank = {}) : m_blank(std::move(blank)) {}

    std::string cellText(int column, int row) const override {
        const auto found = cells.find({column, row});
        return found == cells.end() ? m_blank : found->second;
    }
    void setCellText(int column, int row, const std::string& text) override { cells[{column, row}] = text; }

    std::map<std::pair<int, int>, std::string> cells;

private:
    std::string m_blank;
};

}  // namespace graph_test
