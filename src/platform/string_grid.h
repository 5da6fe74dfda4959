// Stands for the form framework's string grid: a table of cell texts addressed column first,
// one fixed header row and column, shown by a QTableView. Cells live in a store of their own,
// so texts outside the current size survive a shrink and show again when the grid grows back.
#pragma once

#include <QString>
#include <QTableView>
#include <map>
#include <utility>

namespace platform {

class StringGridModel;

class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);

    int colCount() const;
    int rowCount() const;
    void setColCount(int count);
    void setRowCount(int count);

    // Cell (column, row); row 0 and column 0 are the fixed header cells.
    QString cells(int column, int row) const;
    void setCells(int column, int row, const QString& text);

    // Ends an edit in progress, storing its text, so that a handler reads what was typed.
    void commitEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    StringGridModel* m_model;
};

} // namespace platform
