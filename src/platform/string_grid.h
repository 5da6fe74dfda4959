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
class StringGridDelegate;

class StringGrid : public QTableView {
    Q_OBJECT
public:
    // The sizes the window's layout is built on: every column 23 px wide and every row 20 px
    // high, each followed by a 1 px grid line, so a column takes 24 px of the grid and a row 21 px.
    static constexpr int DefaultColWidth = 23;
    static constexpr int DefaultRowHeight = 20;
    static constexpr int GridLineWidth = 1;
    // The counts the grid has before the program sizes it.
    static constexpr int StoredColCount = 9;
    static constexpr int StoredRowCount = 9;

    explicit StringGrid(QWidget* parent = nullptr);

    // Counts include the fixed row and column; a count below 1 is taken as 1.
    int colCount() const;
    int rowCount() const;
    void setColCount(int count);
    void setRowCount(int count);

    // Cell (column, row); row 0 and column 0 are the fixed header cells. Any column and row
    // may be written, also outside the current size; a cell never written reads as empty.
    QString cells(int column, int row) const;
    void setCells(int column, int row, const QString& text);
    // The same for a text of plain Latin-1 characters; an unchanged cell costs no allocation.
    void setCells(int column, int row, QLatin1StringView text);

    // While one of these is alive, the grid's views hear of changed body cells once, as the
    // rectangle they span, when the outermost one ends; a step that writes every cell of the
    // grid pays one notice instead of one per cell. Header cells are announced at once.
    class WriteBatch {
    public:
        explicit WriteBatch(StringGrid& grid);
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;

    private:
        StringGrid& m_grid;
    };

    // Ends an edit in progress, storing its text, so that a handler reads what was typed.
    // Does nothing when no cell is being edited.
    void commitEdit();
    // The line editor of the cell being edited (object name "cellEditor"), or null.
    QWidget* cellEditor() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StringGridModel* m_model;
    StringGridDelegate* m_delegate;
    // The key press that the cell editor left unhandled and that is on its way up to the grid.
    const QEvent* m_keyFromEditor = nullptr;
};

}  // namespace platform
