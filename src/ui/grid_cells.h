// Lets the save and load steps reach the weight grid's cells: texts as UTF-8, column first.
// Texts are copied within the grid and compared in place, so a cell whose text does not change
// costs no conversion and no allocation; the grid hears of the changed cells once, at the end.
#pragma once

#include <algorithm>

#include "graph/exchange_file.h"
#include "platform/string_grid.h"

namespace ui {

class GridCells : public graph::CellAccess {
public:
    // Commits a cell being edited first, so the steps see what the user typed.
    explicit GridCells(platform::StringGrid& grid) : m_grid(grid), m_batch((grid.commitEdit(), grid)) {}

    std::string cellText(int column, int row) const override {
        return m_grid.cells(column, row).toStdString();
    }
    void setCellText(int column, int row, const std::string& text) override {
        m_grid.setCells(column, row, QString::fromStdString(text));
    }
    void copyCellText(int fromColumn, int fromRow, int column, int row) override {
        m_grid.setCells(column, row, m_grid.cells(fromColumn, fromRow));
    }
    void readCellText(int column, int row, std::string& text) const override {
        const QString cell = m_grid.cells(column, row);
        text.clear();
        for (const QChar c : cell) {
            if (c.unicode() >= 0x80) {
                text = cell.toStdString();
                return;
            }
            text.push_back(static_cast<char>(c.unicode()));
        }
    }
    void writeCellText(int column, int row, std::string_view text) override {
        if (std::all_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            m_grid.setCells(column, row, QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())));
        else
            m_grid.setCells(column, row, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }

private:
    platform::StringGrid& m_grid;
    platform::StringGrid::WriteBatch m_batch;
};

}  // namespace ui
