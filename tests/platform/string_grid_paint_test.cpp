// The cells of the string grid as they reach the screen, pixel for pixel, against Qt's stock
// QTableWidget with the same sizes, font, colours, texts, selection and current cell: the
// grid's look is the stock item painting, so any shift of a text, a changed colour or a lost
// focus frame shows as a differing pixel.
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "platform/string_grid.h"
#include "shown_window.h"

using platform::StringGrid;

namespace {

// Texts of the body cells (column, row), with the kinds a grid holds: "-", numbers, a
// negative one, an empty cell and a text too long for its cell.
struct CellText {
    int column;
    int row;
    const char* text;
};
constexpr CellText Texts[] = {
    {1, 1, "-"},   {2, 1, "7"},  {3, 1, "123"}, {4, 1, "-5"}, {1, 2, "42"},  {2, 2, "-"},
    {3, 2, "999"}, {4, 2, "0"},  {1, 3, "8"},   {2, 3, "-"},  {3, 3, "-"},   {4, 3, "1234567890"},
    {1, 4, "-"},   {2, 4, "31"}, {3, 4, ""},    {4, 4, "-"},  {5, 5, "-17"}, {6, 6, "99"},
};

// Both grids side by side in one window with the program's font and text colour.
struct TwoGrids {
    QWidget window;
    StringGrid* ours = new StringGrid(&window);
    QTableWidget* stock = new QTableWidget(&window);

    explicit TwoGrids(int count) {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(13);
        window.setFont(font);
        QPalette colours = window.palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            colours.setColor(role, QColor(0, 0, 128));
        window.setPalette(colours);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(ours);
        layout->addWidget(stock);

        ours->setColCount(count + 1);
        ours->setRowCount(count + 1);
        stock->setColumnCount(count);
        stock->setRowCount(count);
        for (QHeaderView* header : {stock->horizontalHeader(), stock->verticalHeader()}) {
            header->setSectionResizeMode(QHeaderView::Fixed);
            header->setMinimumSectionSize(1);
        }
        stock->horizontalHeader()->setDefaultSectionSize(StringGrid::DefaultColWidth + 1);
        stock->verticalHeader()->setDefaultSectionSize(StringGrid::DefaultRowHeight + 1);
        stock->verticalHeader()->setFixedWidth(StringGrid::DefaultColWidth + 1);
        stock->horizontalHeader()->setFixedHeight(StringGrid::DefaultRowHeight + 1);
        stock->setFrameShape(QFrame::NoFrame);
        stock->setWordWrap(false);
        stock->setTextElideMode(Qt::ElideNone);
        stock->setSelectionMode(QAbstractItemView::ContiguousSelection);
        stock->setTabKeyNavigation(false);
        for (const CellText& cell : Texts) {
            if (cell.column > count || cell.row > count)
                continue;
            ours->setCells(cell.column, cell.row, QString::fromUtf8(cell.text));
            stock->setItem(cell.row - 1, cell.column - 1, new QTableWidgetItem(QString::fromUtf8(cell.text)));
        }
        for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{ours, stock})
            view->setFixedSize(259, 229);
    }

    // The same current cell and selected rectangle (column, row; 1-based) on both.
    void select(int column, int row, int toColumn, int toRow) {
        for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{ours, stock}) {
            const QModelIndex current = view->model()->index(row - 1, column - 1);
            view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            view->selectionModel()->select(
                QItemSelection(current, view->model()->index(toRow - 1, toColumn - 1)),
                QItemSelectionModel::ClearAndSelect);
        }
    }

    // The viewport of `view` as the window's last frame shows it.
    QImage shownCells(QAbstractItemView* view) {
        window.repaint();
        QCoreApplication::processEvents();
        const QImage frame = window.screen()->grabWindow(window.winId()).toImage();
        const QRect cells(view->viewport()->mapTo(&window, QPoint(0, 0)), view->viewport()->size());
        return frame.copy(cells).convertToFormat(QImage::Format_RGB32);
    }
};

// The first pixel where two equally sized images differ, or (-1, -1).
QPoint firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return {x, y};
    return {-1, -1};
}

struct PaintCase {
    const char* name;
    int count;
    bool focused;         // the grid has the keyboard focus: the current cell shows its frame
    bool selection;       // a rectangle of cells (2, 1) .. (3, 3) is selected, else cell (1, 1)
    int scrolledColumns;  // columns scrolled out to the left
};

void PrintTo(const PaintCase& c, std::ostream* out) {
    *out << c.name;
}

class StringGridPaint : public ::testing::TestWithParam<PaintCase> {};

TEST_P(StringGridPaint, CellsMatchTheStockTablePixelForPixel) {
    const PaintCase& c = GetParam();
    TwoGrids grids(c.count);
    ASSERT_TRUE(platformtest::showActive(grids.window));
    if (c.selection)
        grids.select(2, 1, 3, 3);
    else
        grids.select(1, 1, 1, 1);
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{grids.ours, grids.stock})
        view->horizontalScrollBar()->setValue(c.scrolledColumns);

    QImage shown[2];
    QAbstractItemView* views[2] = {grids.ours, grids.stock};
    for (int k = 0; k < 2; ++k) {
        if (c.focused) {
            views[k]->setFocus();
            ASSERT_TRUE(views[k]->hasFocus());
        } else {
            grids.window.setFocus();
        }
        shown[k] = grids.shownCells(views[k]);
    }
    ASSERT_EQ(shown[0].size(), shown[1].size());
    // A grid that painted nothing would match a stock one that did the same.
    ASSERT_NE(shown[0].pixel(5, 5), shown[0].pixel(23, 5)) << "no grid line drawn";
    EXPECT_EQ(firstDifference(shown[0], shown[1]), QPoint(-1, -1));
}

INSTANTIATE_TEST_SUITE_P(States, StringGridPaint,
                         ::testing::Values(PaintCase{"FourCellsUnfocused", 4, false, false, 0},
                                           PaintCase{"FocusedCurrentCell", 4, true, false, 0},
                                           PaintCase{"FocusedSelection", 4, true, true, 0},
                                           PaintCase{"UnfocusedSelection", 4, false, true, 0},
                                           PaintCase{"TenCellsScrolled", 10, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
