#include "platform/string_grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include "platform/string_grid_delegate.h"
#include "platform/string_grid_header.h"
#include "platform/string_grid_model.h"

namespace platform {

namespace {

void setUpHeader(QHeaderView* header, int sectionSize) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    // The fixed cells are the vertex numbers, labels only: a click on one selects nothing.
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(sectionSize);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent),
      m_model(new StringGridModel(this, StoredColCount, StoredRowCount)),
      m_delegate(new StringGridDelegate(this)) {
    setHorizontalHeader(new StringGridHeader(Qt::Horizontal, this));
    setVerticalHeader(new StringGridHeader(Qt::Vertical, this));
    setModel(m_model);
    setItemDelegate(m_delegate);

    constexpr int columnPitch = DefaultColWidth + GridLineWidth;
    constexpr int rowPitch = DefaultRowHeight + GridLineWidth;
    setUpHeader(horizontalHeader(), columnPitch);
    setUpHeader(verticalHeader(), rowPitch);
    // The fixed column and row are as wide and high as the others, their line included.
    verticalHeader()->setFixedWidth(columnPitch);
    horizontalHeader()->setFixedHeight(rowPitch);

    setFrameShape(QFrame::NoFrame);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);  // a long text is cut at the cell's edge, not shortened with "..."
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);

    viewport()->installEventFilter(this);
    setCurrentIndex(m_model->index(0, 0));
}

int StringGrid::colCount() const {
    return m_model->gridColumns();
}

int StringGrid::rowCount() const {
    return m_model->gridRows();
}

void StringGrid::setColCount(int count) {
    m_model->setGridColumns(count);
}

void StringGrid::setRowCount(int count) {
    m_model->setGridRows(count);
}

QString StringGrid::cells(int column, int row) const {
    return m_model->cell(column, row);
}

void StringGrid::setCells(int column, int row, const QString& text) {
    // The steps write every cell of the grid, most of them with the text it already has.
    // Without an editor open such a write changes nothing anyone can see, so it costs nothing.
    if (!cellEditor() && m_model->cell(column, row) == text)
        return;
    // The view repaints a changed cell by adding its rectangle to the viewport's dirty region,
    // and a region of many cell rectangles costs more with each one added: a step that writes
    // a 10 x 10 grid spent most of its time there. Marking the whole viewport once makes every
    // later cell rectangle fall inside it; the next paint shows the same pixels. In a batch
    // the model's one notice for the rectangle does that.
    if (!m_model->inBatch())
        viewport()->update();
    m_model->setCell(column, row, text);
}

void StringGrid::setCells(int column, int row, QLatin1StringView text) {
    if (!cellEditor() && m_model->cell(column, row) == text)
        return;
    setCells(column, row, QString(text));
}

StringGrid::WriteBatch::WriteBatch(StringGrid& grid) : m_grid(grid) {
    m_grid.m_model->beginBatch();
}

StringGrid::WriteBatch::~WriteBatch() {
    m_grid.m_model->endBatch();
}

QWidget* StringGrid::cellEditor() const {
    return m_delegate->openEditor();
}

void StringGrid::commitEdit() {
    QWidget* editor = cellEditor();
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // Keys sent to the grid itself while a cell is edited belong to the editor, as they do
    // when a person types; a key the editor leaves unhandled comes back here through its
    // parents, and then the grid handles it as usual.
    const bool fromEditor = event == m_keyFromEditor;
    m_keyFromEditor = nullptr;
    QWidget* editor = cellEditor();
    if (editor && editor->isVisible() && !fromEditor) {
        QCoreApplication::sendEvent(editor, event);
        return;
    }
    QTableView::keyPressEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    // The viewport never has the focus: a key press reaching it comes up from the editor.
    if (watched == viewport() && event->type() == QEvent::KeyPress)
        m_keyFromEditor = event;
    return QTableView::eventFilter(watched, event);
}

bool StringGrid::focusNextPrevChild(bool next) {
    // Tab leaves the grid for the window's next control instead of moving between cells.
    return QWidget::focusNextPrevChild(next);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab in the cell editor would have the view edit the next cell; here it keeps the text and
    // moves the focus on to the window's next control, as Tab does everywhere in the window.
    const bool tabbed =
        hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, tabbed ? QAbstractItemDelegate::NoHint : hint);
    if (tabbed)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

}  // namespace platform
