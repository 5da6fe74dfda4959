// Lets the save and load steps reach the weight grid's cells: texts as UTF-8, column first.
#pragma once

#include "graph/exchange_file.h"
#include "platform/string_grid.h"

namespace ui {

class GridCells : public graph::CellAccess {
public:
    // Commits a cell being edited first, so the steps see what the user typed.
    explicit GridCells(platform::StringGrid& grid) : m_grid(grid) { m_grid.commitEdit(); }

    std::string cellText(int column, int row) const override {
        return m_grid.cells(column, row).toStdString();
    }
    void setCellText(int column, int row, const std::string& text) override {
        m_grid.setCells(column, row, QString::fromStdString(text));
    }

private:
    platform::StringGrid& m_grid;
};

}  // namespace ui
