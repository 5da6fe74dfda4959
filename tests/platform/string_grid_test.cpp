/*
 * Checks a table whose cells are addressed by column, then row, with row 0 and column 0 shown as
 * headers and the rest as the body of a Qt model. Cell (c, r) of the body is therefore model index
 * (r - 1, c - 1), and the tests go back and forth between the two. Storage, header and batch tests
 * use a bare grid. Tests of typing, the mouse and focus put it between two line edits in a window
 * that must be active first. An edit reaches the stored text only when it ends by commitEdit,
 * Return or Tab; Escape drops it.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/string_grid.h"
#include "shown_window.h"

using platform::StringGrid;

namespace {

// Sections count from 0 without the corner, so section 4 is column or row 5.
QString headerText(const StringGrid& grid, Qt::Orientation orientation, int section) {
    return grid.model()->headerData(section, orientation, Qt::DisplayRole).toString();
}

// Reads what the view displays, where cells() reads the store; the two differ for cells outside
// the current size. Takes body cells only, counted from 1.
QString shownCell(const StringGrid& grid, int column, int row) {
    return grid.model()->index(row - 1, column - 1).data(Qt::DisplayRole).toString();
}

// A person's double click: press and release, then the second press and release.
void doubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The placeholder keeps a missing editor apart from one that is open and empty.
QString editorText(const StringGrid& grid) {
    auto* edit = qobject_cast<QLineEdit*>(grid.cellEditor());
    return edit ? edit->text() : QStringLiteral("<no editor>");
}

// A window holding a line edit, the grid and another line edit, in this tab order.
struct GridWindow {
    // The window comes first as the parent of the others. Qt's initial tab order is the order of
    // creation, so reordering these members would change where Tab leads.
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    StringGrid* grid = new StringGrid(&window);
    QLineEdit* after = new QLineEdit(&window);

    GridWindow() {
        before->setObjectName(QStringLiteral("before"));
        after->setObjectName(QStringLiteral("after"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setColCount(5);
        grid->setRowCount(5);
        // Five columns of 24 px and five rows of 21 px, headers included, take 120x105, so the
        // cells fit without scroll bars.
        grid->setFixedSize(259, 229);
    }
    // False if the window did not become active or the grid did not get the focus; keys sent
    // afterwards would then prove nothing.
    bool show() {
        if (!platformtest::showActive(window))
            return false;
        grid->setFocus();
        return grid->hasFocus();
    }
    // In viewport coordinates, so the clicks have to go to the grid's viewport and not to the
    // grid.
    QPoint cellCentre(int column, int row) const {
        return grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
    }
};

}  // namespace

// The counts include the header row and column, so 9 gives a model of 8 by 8. The current cell (1,
// 1) is model index (0, 0).
TEST(StringGridStore, StartsWithTheStoredSizeAndCurrentCellOneOne) {
    StringGrid grid;
    EXPECT_EQ(grid.colCount(), 9);
    EXPECT_EQ(grid.rowCount(), 9);
    EXPECT_EQ(grid.model()->columnCount(), 8);
    EXPECT_EQ(grid.model()->rowCount(), 8);
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(0, 0));
}

// The write to (2, 1) must leave (1, 2) empty, which shows a swap of column and row that a cell on
// the diagonal would hide.
TEST(StringGridStore, AddressesColumnFirst) {
    StringGrid grid;
    grid.setCells(2, 1, QStringLiteral("c2r1"));
    EXPECT_EQ(grid.cells(2, 1), QStringLiteral("c2r1"));
    EXPECT_EQ(grid.cells(1, 2), QString());
    EXPECT_EQ(shownCell(grid, 2, 1), QStringLiteral("c2r1"));
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), QStringLiteral("c2r1"));
}

// With a count of 6 the body runs from 1 to 5. Shrinking to 3 leaves a 2 by 2 model, but cells()
// still reaches (5, 5), since the counts limit what is shown and not what is stored.
TEST(StringGridStore, TextsSurviveAShrinkAndShowAgainOnGrowth) {
    StringGrid grid;
    grid.setColCount(6);
    grid.setRowCount(6);
    grid.setCells(5, 5, QStringLiteral("body"));
    grid.setCells(5, 0, QStringLiteral("5"));
    grid.setCells(0, 5, QStringLiteral("5"));

    grid.setColCount(3);
    grid.setRowCount(3);
    EXPECT_EQ(grid.model()->columnCount(), 2);
    EXPECT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.cells(5, 5), QStringLiteral("body"));
    // Written while hidden: stored, shown only after growth.
    grid.setCells(4, 4, QStringLiteral("hidden"));

    grid.setColCount(6);
    grid.setRowCount(6);
    EXPECT_EQ(shownCell(grid, 5, 5), QStringLiteral("body"));
    EXPECT_EQ(shownCell(grid, 4, 4), QStringLiteral("hidden"));
    // The header texts were written before the shrink too, so they must come back with the body.
    EXPECT_EQ(headerText(grid, Qt::Horizontal, 4), QStringLiteral("5"));
    EXPECT_EQ(headerText(grid, Qt::Vertical, 4), QStringLiteral("5"));
}

// Both 0 and a negative count become 1, which leaves the header row and column and an empty body.
TEST(StringGridStore, CountsBelowOneKeepTheFixedRowAndColumn) {
    StringGrid grid;
    grid.setColCount(0);
    grid.setRowCount(-3);
    EXPECT_EQ(grid.colCount(), 1);
    EXPECT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.model()->columnCount(), 0);
}

TEST(StringGridHeaders, ShowRowZeroAndColumnZeroAndLeaveTheCornerEmpty) {
    StringGrid grid;
    grid.setColCount(4);
    grid.setRowCount(4);
    // Three passes fill the three header sections that a count of 4 leaves beside the corner.
    for (int k = 1; k <= 3; ++k) {
        grid.setCells(k, 0, QStringLiteral("c%1").arg(k));
        grid.setCells(0, k, QStringLiteral("r%1").arg(k));
    }
    grid.setCells(0, 0, QStringLiteral("corner"));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(headerText(grid, Qt::Horizontal, k - 1), QStringLiteral("c%1").arg(k));
        EXPECT_EQ(headerText(grid, Qt::Vertical, k - 1), QStringLiteral("r%1").arg(k));
    }
    // The corner text is stored but shown nowhere: not as a header, not as a body cell.
    EXPECT_EQ(grid.cells(0, 0), QStringLiteral("corner"));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NE(headerText(grid, Qt::Horizontal, k), QStringLiteral("corner"));
        EXPECT_NE(headerText(grid, Qt::Vertical, k), QStringLiteral("corner"));
        for (int j = 0; j < 3; ++j)
            EXPECT_NE(grid.model()->index(j, k).data().toString(), QStringLiteral("corner"));
    }
    EXPECT_FALSE(grid.isCornerButtonEnabled());
}

// Qt's models number their headers from 1 by default, so the grid's model has to answer with an
// empty text where nothing was written.
TEST(StringGridHeaders, NeverNumberThemselves) {
    StringGrid grid;
    EXPECT_EQ(headerText(grid, Qt::Horizontal, 0), QString());
    EXPECT_EQ(headerText(grid, Qt::Vertical, 2), QString());
}

TEST(StringGridLayout, ColumnsAndRowsHaveTheDefaultSizesAndCannotBeResizedOrMoved) {
    StringGrid grid;
    for (QHeaderView* header : {grid.horizontalHeader(), grid.verticalHeader()}) {
        EXPECT_FALSE(header->sectionsMovable());
        EXPECT_FALSE(header->sectionsClickable());
        for (int section = 0; section < header->count(); ++section)
            EXPECT_EQ(header->sectionResizeMode(section), QHeaderView::Fixed);
    }
    // A section is the cell plus its 1 px grid line.
    EXPECT_EQ(grid.columnWidth(0), 24);
    // 20 px of cell and 1 px of line; the top header has the same height and the left header the
    // width of a column.
    EXPECT_EQ(grid.rowHeight(0), 21);
    EXPECT_EQ(grid.verticalHeader()->width(), 24);
    EXPECT_EQ(grid.horizontalHeader()->height(), 21);
    EXPECT_EQ(grid.frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(grid.showGrid());
}

TEST(StringGridLayout, GridLinesFollowEveryCellOfTwentyThreeByTwenty) {
    GridWindow w;
    ASSERT_TRUE(w.show());
    // A selected cell has another background and the current one may have a focus frame. Both are
    // cleared so that cell pixels near the lines can equal the reference pixel.
    w.grid->clearSelection();
    w.grid->setCurrentIndex(QModelIndex());
    const QImage image = w.grid->viewport()->grab().toImage();
    // Taken from the empty first cell, 23 by 20 px, well away from its lines, so it is plain
    // background.
    const QRgb inside = image.pixel(10, 10);
    // Column lines at x = 23, 47, ... and row lines at y = 20, 41, ... of the body.
    for (int k = 0; k < 3; ++k) {
        // For k = 2 the line is at 23 + 48 = 71 and the cell before it ends at 70. Checking both
        // sides pins the line to that exact pixel.
        EXPECT_NE(image.pixel(23 + 24 * k, 5), inside) << "column line " << k;
        EXPECT_EQ(image.pixel(22 + 24 * k, 5), inside) << "cell before column line " << k;
        EXPECT_NE(image.pixel(5, 20 + 21 * k), inside) << "row line " << k;
        EXPECT_EQ(image.pixel(5, 19 + 21 * k), inside) << "cell above row line " << k;
    }
}

// The count is used for columns and rows alike and includes the headers.
struct ScrollCase {
    const char* name;
    int count;
    bool scrolls;
};

void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << c.name;
}

class StringGridScrollBars : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(StringGridScrollBars, AppearOnlyWhenTheCellsDoNotFit) {
    GridWindow w;
    w.grid->setColCount(GetParam().count);
    w.grid->setRowCount(GetParam().count);
    ASSERT_TRUE(w.show());
    // Lets pending layout work run, since the bars are shown or hidden as the view lays itself
    // out.
    QApplication::processEvents();
    EXPECT_EQ(w.grid->horizontalScrollBar()->isVisible(), GetParam().scrolls);
    EXPECT_EQ(w.grid->verticalScrollBar()->isVisible(), GetParam().scrolls);
}

// The grid is 259x229 px. Ten columns and rows need 10 * 24 = 240 and 10 * 21 = 210 px and fit;
// eleven need 264 and 231, too much both ways. Had only one direction overflowed, the two bars
// could differ.
INSTANTIATE_TEST_SUITE_P(Sizes, StringGridScrollBars,
                         ::testing::Values(ScrollCase{"FiveByFiveFits", 5, false},
                                           ScrollCase{"TenByTenFits", 10, false},
                                           ScrollCase{"ElevenByElevenScrolls", 11, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first key opens the editor in place of the old text and the second adds to it. Both are sent
// to the grid, which has to pass them on.
TEST(StringGridEditing, TypingReplacesTheCellText) {
    GridWindow w;
    w.grid->setCells(1, 1, QStringLiteral("-"));
    ASSERT_TRUE(w.show());
    QTest::keyClicks(w.grid, QStringLiteral("42"));
    EXPECT_EQ(editorText(*w.grid), QStringLiteral("42"));
    w.grid->commitEdit();
    EXPECT_EQ(w.grid->cells(1, 1), QStringLiteral("42"));
    EXPECT_EQ(w.grid->cellEditor(), nullptr);
}

TEST(StringGridEditing, TypingIntoTheFocusedEditorReplacesToo) {
    GridWindow w;
    w.grid->setCells(2, 3, QStringLiteral("old"));
    ASSERT_TRUE(w.show());
    // Model row 2 and column 1 are cell (2, 3).
    w.grid->setCurrentIndex(w.grid->model()->index(2, 1));
    QTest::keyClick(w.grid, Qt::Key_5);
    ASSERT_NE(w.grid->cellEditor(), nullptr);
    // Sent to the focus widget, as a real key would be, so this goes through the editor itself and
    // not through the grid's handling of keys.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Qt's item delegate commits on Return through a queued call, so the text is stored only after
    // events have run.
    QApplication::processEvents();
    EXPECT_EQ(w.grid->cells(2, 3), QStringLiteral("57"));
}

TEST(StringGridEditing, F2EditsTheExistingText) {
    GridWindow w;
    w.grid->setCells(1, 1, QStringLiteral("12"));
    ASSERT_TRUE(w.show());
    QTest::keyClick(w.grid, Qt::Key_F2);
    EXPECT_EQ(editorText(*w.grid), QStringLiteral("12"));
    // End drops any selection and puts the cursor behind the 2; otherwise the 3 could replace the
    // text instead of making 123.
    QTest::keyClick(w.grid, Qt::Key_End);
    QTest::keyClicks(w.grid, QStringLiteral("3"));
    w.grid->commitEdit();
    EXPECT_EQ(w.grid->cells(1, 1), QStringLiteral("123"));
}

TEST(StringGridEditing, DoubleClickEditsTheExistingText) {
    GridWindow w;
    w.grid->setCells(3, 2, QStringLiteral("9"));
    ASSERT_TRUE(w.show());
    doubleClick(w.grid->viewport(), w.cellCentre(3, 2));
    EXPECT_EQ(editorText(*w.grid), QStringLiteral("9"));
    // Cell (3, 2) is model row 1, column 2: the double click also has to make it the current cell.
    EXPECT_EQ(w.grid->currentIndex(), w.grid->model()->index(1, 2));
}

TEST(StringGridEditing, CommitEditStoresTheEditInProgressAndOtherwiseDoesNothing) {
    GridWindow w;
    w.grid->setCells(1, 1, QStringLiteral("-"));
    ASSERT_TRUE(w.show());
    // No editor is open yet, so this call must change nothing.
    w.grid->commitEdit();
    EXPECT_EQ(w.grid->cells(1, 1), QStringLiteral("-"));

    QTest::keyClicks(w.grid, QStringLiteral("8"));
    EXPECT_EQ(w.grid->cells(1, 1), QStringLiteral("-")) << "an edit is stored only when it ends";
    w.grid->commitEdit();
    EXPECT_EQ(w.grid->cells(1, 1), QStringLiteral("8"));
    // The editor held the focus; it has to go back to the grid so that the next key lands there.
    EXPECT_TRUE(w.grid->hasFocus());
}

// The cell is written while its editor holds 8. The editor has to take over the new text, or the
// commit that follows would put the 8 back over it.
TEST(StringGridEditing, WritingTheEditedCellShowsTheNewTextInTheEditor) {
    GridWindow w;
    ASSERT_TRUE(w.show());
    QTest::keyClicks(w.grid, QStringLiteral("8"));
    w.grid->setCells(1, 1, QStringLiteral("-"));
    EXPECT_EQ(editorText(*w.grid), QStringLiteral("-"));
    w.grid->commitEdit();
    EXPECT_EQ(w.grid->cells(1, 1), QStringLiteral("-"));
}

TEST(StringGridEditing, EscapeDropsTheEdit) {
    GridWindow w;
    w.grid->setCells(1, 1, QStringLiteral("-"));
    ASSERT_TRUE(w.show());
    QTest::keyClicks(w.grid, QStringLiteral("8"));
    QTest::keyClick(w.grid, Qt::Key_Escape);
    // The editor must be closed as well; one left open could still store its text later.
    EXPECT_EQ(w.grid->cellEditor(), nullptr);
    EXPECT_EQ(w.grid->cells(1, 1), QStringLiteral("-"));
}

TEST(StringGridEditing, HeaderCellsCannotBeEdited) {
    GridWindow w;
    w.grid->setCells(2, 0, QStringLiteral("2"));
    w.grid->setCells(0, 2, QStringLiteral("2"));
    ASSERT_TRUE(w.show());
    QHeaderView* top = w.grid->horizontalHeader();
    QHeaderView* left = w.grid->verticalHeader();
    // Section 1 is column 2, the one with a text. The 5 px keep the click inside the section and
    // off its edge, and the lower call does the same for row 2.
    doubleClick(top->viewport(), QPoint(top->sectionViewportPosition(1) + 5, top->height() / 2));
    doubleClick(left->viewport(), QPoint(left->width() / 2, left->sectionViewportPosition(1) + 5));
    EXPECT_EQ(w.grid->cellEditor(), nullptr);
    EXPECT_EQ(w.grid->cells(2, 0), QStringLiteral("2"));
    EXPECT_EQ(w.grid->cells(0, 2), QStringLiteral("2"));
}

TEST(StringGridSelection, ShiftClickSelectsARectangle) {
    GridWindow w;
    ASSERT_TRUE(w.show());
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, {}, w.cellCentre(1, 1));
    QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, w.cellCentre(3, 2));
    const QModelIndexList selected = w.grid->selectionModel()->selectedIndexes();
    // From (1, 1) to (3, 2) is 3 columns by 2 rows. The bounds below are model indexes, so the
    // last column is 2 and the last row 1.
    EXPECT_EQ(selected.size(), 6);
    for (const QModelIndex& index : selected) {
        EXPECT_LE(index.column(), 2);
        EXPECT_LE(index.row(), 1);
    }
    EXPECT_EQ(w.grid->selectionMode(), QAbstractItemView::ContiguousSelection);
}

TEST(StringGridFocus, TabLeavesTheGridForTheNextControl) {
    GridWindow w;
    ASSERT_TRUE(w.show());
    QTest::keyClick(w.grid, Qt::Key_Tab);
    EXPECT_TRUE(w.after->hasFocus());
    // Tab must move the focus only; a table view by default would have moved to the next cell.
    EXPECT_EQ(w.grid->currentIndex(), w.grid->model()->index(0, 0));

    w.grid->setFocus();
    QTest::keyClick(w.grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(w.before->hasFocus());
}

// Tab ends the edit as a commit would, and leaves the current cell at (1, 1) instead of opening
// the next one.
TEST(StringGridFocus, TabInTheEditorKeepsTheTextAndLeavesTheGrid) {
    GridWindow w;
    ASSERT_TRUE(w.show());
    QTest::keyClicks(w.grid, QStringLiteral("6"));
    ASSERT_NE(w.grid->cellEditor(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // As with Return, the delegate's commit is queued, so the stored text is checked only after
    // events have run.
    QApplication::processEvents();
    EXPECT_TRUE(w.after->hasFocus());
    EXPECT_EQ(w.grid->cells(1, 1), QStringLiteral("6"));
    EXPECT_EQ(w.grid->cellEditor(), nullptr);
    EXPECT_EQ(w.grid->currentIndex(), w.grid->model()->index(0, 0));
}

TEST(StringGridAccessibility, CellsAndHeadersAreExposedByTheirTexts) {
    GridWindow w;
    w.grid->setAccessibleName(QStringLiteral("weights"));
    w.grid->setCells(2, 0, QStringLiteral("2"));
    w.grid->setCells(2, 3, QStringLiteral("17"));
    w.grid->setCells(0, 3, QStringLiteral("r3"));
    ASSERT_TRUE(w.show());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w.grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("weights"));
    ASSERT_NE(table->tableInterface(), nullptr);
    // cellAt takes the row first and counts from 0 without the headers, so (2, 1) is cell (2, 3).
    QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("17"));
    // The table's own children: header cells made on request would be left to the caller.
    QStringList columnHeaders;
    QStringList rowHeaders;
    // Headers and cells come mixed among the children, so the role sorts them out. A child may be
    // null and is skipped.
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child && child->role() == QAccessible::ColumnHeader)
            columnHeaders << child->text(QAccessible::Name);
        if (child && child->role() == QAccessible::RowHeader)
            rowHeaders << child->text(QAccessible::Name);
    }
    // Four sections a side, with the texts at their places: column 2 is the second and row 3 the
    // third. Headers without a text are still exposed, as empty names.
    EXPECT_EQ(columnHeaders, (QStringList{"", "2", "", ""}));
    EXPECT_EQ(rowHeaders, (QStringList{"", "", "r3", ""}));
}

// Batches nest, and only the end of the outermost one announces. Until then the writes can be read
// from the grid and the model, but no signal is sent.
TEST(StringGridBatch, ChangedCellsAreAnnouncedOnceAsTheirRectangleWhenTheOutermostBatchEnds) {
    StringGrid grid;
    grid.setColCount(5);
    grid.setRowCount(5);
    grid.setCells(2, 2, QStringLiteral("7"));
    // Made after the first write and the size changes, so it counts only what the batch causes.
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    {
        StringGrid::WriteBatch outer(grid);
        {
            StringGrid::WriteBatch inner(grid);
            grid.setCells(3, 1, QStringLiteral("5"));
            grid.setCells(2, 2, QLatin1StringView("7"));  // unchanged: not part of the rectangle
            grid.setCells(1, 4, QLatin1StringView("-"));
        }
        EXPECT_EQ(grid.cells(3, 1), QStringLiteral("5"));  // readable at once
        EXPECT_EQ(shownCell(grid, 1, 4), QStringLiteral("-"));
        EXPECT_EQ(changes.count(), 0);
    }
    ASSERT_EQ(changes.count(), 1);
    // Cells (3, 1) and (1, 4) span columns 1..3 and rows 1..4, model rows and columns from 0.
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), grid.model()->index(0, 0));
    // The last corner is row 4 and column 3, which is model index (3, 2). The rectangle is the
    // smallest around the changed cells, so it also covers cells that did not change.
    EXPECT_EQ(changes[0][1].value<QModelIndex>(), grid.model()->index(3, 2));
}

// Writing the text a cell already has is no change, so the batch ends with no rectangle to
// announce.
TEST(StringGridBatch, ABatchWithoutChangesAnnouncesNothing) {
    StringGrid grid;
    grid.setCells(1, 1, QStringLiteral("-"));
    QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
    {
        StringGrid::WriteBatch batch(grid);
        grid.setCells(1, 1, QLatin1StringView("-"));
    }
    EXPECT_EQ(changes.count(), 0);
}
