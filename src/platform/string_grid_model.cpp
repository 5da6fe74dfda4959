#include "platform/string_grid_model.h"

#include <algorithm>

namespace platform {

StringGridModel::StringGridModel(QObject* parent, int columns, int rows)
    : QAbstractTableModel(parent), m_columns(std::max(columns, 1)), m_rows(std::max(rows, 1)) {}

void StringGridModel::setGridColumns(int count) {
    // The fixed column with the vertex numbers stays, whatever count is asked for.
    count = std::max(count, 1);
    if (count > m_columns) {
        beginInsertColumns(QModelIndex(), m_columns - 1, count - 2);
        m_columns = count;
        endInsertColumns();
    } else if (count < m_columns) {
        beginRemoveColumns(QModelIndex(), count - 1, m_columns - 2);
        m_columns = count;
        endRemoveColumns();
    }
}

void StringGridModel::setGridRows(int count) {
    count = std::max(count, 1);
    if (count > m_rows) {
        beginInsertRows(QModelIndex(), m_rows - 1, count - 2);
        m_rows = count;
        endInsertRows();
    } else if (count < m_rows) {
        beginRemoveRows(QModelIndex(), count - 1, m_rows - 2);
        m_rows = count;
        endRemoveRows();
    }
}

QString StringGridModel::cell(int column, int row) const {
    const auto found = m_cells.find({column, row});
    return found == m_cells.end() ? QString() : found->second;
}

void StringGridModel::setCell(int column, int row, const QString& text) {
    if (text.isEmpty())
        m_cells.erase({column, row});
    else
        m_cells[{column, row}] = text;

    // Cells outside the current size are only stored; they show when the grid grows back.
    const bool columnShown = column >= 0 && column < m_columns;
    const bool rowShown = row >= 0 && row < m_rows;
    if (!columnShown || !rowShown)
        return;
    if (row == 0 && column > 0) {
        emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
    } else if (column == 0 && row > 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (column > 0 && row > 0 && inBatch()) {
        if (m_changedTop > m_changedBottom) {
            m_changedTop = m_changedBottom = row - 1;
            m_changedLeft = m_changedRight = column - 1;
        } else {
            m_changedTop = std::min(m_changedTop, row - 1);
            m_changedBottom = std::max(m_changedBottom, row - 1);
            m_changedLeft = std::min(m_changedLeft, column - 1);
            m_changedRight = std::max(m_changedRight, column - 1);
        }
    } else if (column > 0 && row > 0) {
        // One index at a time, so that an editor open on this cell takes the new text.
        const QModelIndex changed = index(row - 1, column - 1);
        emit dataChanged(changed, changed);
    }
}

void StringGridModel::endBatch() {
    if (--m_batchDepth > 0 || m_changedTop > m_changedBottom)
        return;
    // A shrink inside the batch may have dropped some of the rows and columns collected.
    const int bottom = std::min(m_changedBottom, m_rows - 2), right = std::min(m_changedRight, m_columns - 2);
    const int top = m_changedTop, left = m_changedLeft;
    m_changedTop = 1;
    m_changedBottom = 0;
    if (top <= bottom && left <= right)
        emit dataChanged(index(top, left), index(bottom, right));
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows - 1;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns - 1;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return cell(index.column() + 1, index.row() + 1);
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setCell(index.column() + 1, index.row() + 1, value.toString());
    return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Without this override the view would number the sections itself; a header shows only
    // what the program wrote into row 0 or column 0.
    if (role != Qt::DisplayRole)
        return QVariant();
    return orientation == Qt::Horizontal ? cell(section + 1, 0) : cell(0, section + 1);
}

}  // namespace platform
