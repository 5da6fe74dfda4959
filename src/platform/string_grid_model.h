// The cell store behind a string grid: every text set on the grid, kept by (column, row)
// whatever the grid's current size, and shown to the view as body cells plus header texts.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <map>
#include <utility>

namespace platform {

class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(QObject* parent, int columns, int rows);

    // The grid's counts, the fixed row and column included (at least 1 each).
    int gridColumns() const { return m_columns; }
    int gridRows() const { return m_rows; }
    void setGridColumns(int count);
    void setGridRows(int count);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    // Batches nest; while one is open, changed body cells are collected and announced with one
    // dataChanged for the rectangle they span when the outermost one ends.
    void beginBatch() { ++m_batchDepth; }
    void endBatch();
    bool inBatch() const { return m_batchDepth > 0; }

    // The view's side: model column c is grid column c + 1, model row r is grid row r + 1.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_columns;
    int m_rows;
    std::map<std::pair<int, int>, QString> m_cells;
    int m_batchDepth = 0;
    // The changed body cells of the open batch, as model rows and columns; empty when top > bottom.
    int m_changedTop = 1, m_changedBottom = 0, m_changedLeft = 0, m_changedRight = 0;
};

}  // namespace platform
