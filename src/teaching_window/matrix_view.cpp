/*
 * Shows a graph's weights as a table in which the edge a-b owns two mirrored cells, and keeps the
 * edge marks in step with the outside. Cells count from 0, vertices from 1, and edge keys hold the
 * smaller vertex first; keyOf and the is...Cell tests convert between them. The setters store
 * marks and ask for repaints, and the delegate reads those marks back when a cell is painted. User
 * actions leave as edgePicked and edgeHovered, while the setters stay silent, so two views can
 * follow each other without echoes. Column widths come from the widest entry, measured while the
 * matrix is filled, and are shared out again at each resize of the viewport.
 */
#include "teaching_window/matrix_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "scene/style.h"
#include "teaching/captions.h"
#include "teaching/russian.h"

namespace teaching_window {

namespace {

constexpr int HeaderPadding = 8;
constexpr int CellPadding = 4;        // on either side of an entry
constexpr int LeastColumnWidth = 38;  // a column never narrower
// The bound applies to the width worked out from the columns; a wider hint from the base class
// still wins in sizeHint.
constexpr int MostWidth = 460;        // the view asks no more room than this

// Tree cells filled in the tree colour with bold white text; the candidate's cells framed in the
// accent colour; the hovered edge's cells underlaid in the selection colour.
class MarkDelegate : public QStyledItemDelegate {
public:
    // The view is also the parent, so it deletes the delegate; setItemDelegate takes no ownership.
    explicit MarkDelegate(MatrixView* view) : QStyledItemDelegate(view), m_view(view) {}

    // The order makes the layers: glow, tree fill, the base class's text and selection, then the
    // candidate's frame on top, so a cell may carry several marks at once.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int a = index.row() + 1, b = index.column() + 1;
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool tree = m_view->isTreeCell(a, b);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A selected cell gets no glow, since the base class paints its own selection background
        // there.
        if (m_view->isHoveredCell(a, b) && !(opt.state & QStyle::State_Selected)) {
            QColor glow = scene::style::SelectionColour;
            glow.setAlphaF(0.45);
            painter->fillRect(opt.rect, glow);
        }
        if (tree) {
            // The fill stops one pixel short of each side, so the glow of a hovered tree cell
            // still shows as a thin rim.
            painter->fillRect(opt.rect.adjusted(1, 1, -1, -1), scene::style::TreeColour);
            opt.palette.setColor(QPalette::Text, scene::style::Paper);
            // A selected entry is drawn with HighlightedText instead of Text, so both must change
            // for the tree's text colour to survive selection.
            opt.palette.setColor(QPalette::HighlightedText, scene::style::Paper);
            opt.font.setBold(true);
        }
        painter->restore();
        QStyledItemDelegate::paint(painter, opt, index);
        if (m_view->isCandidateCell(a, b)) {
            painter->save();
            painter->setPen(QPen(scene::style::Accent, 3));
            // Half of the 3-wide pen falls on either side of the line, so an inset of 1.5 keeps
            // the whole stroke inside the cell and off its neighbours, whose repaints would
            // otherwise cut it.
            painter->drawRect(QRectF(opt.rect).adjusted(1.5, 1.5, -1.5, -1.5));
            painter->restore();
        }
    }

private:
    MatrixView* m_view;
};

}  // namespace

MatrixView::MatrixView(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Without tracking, cellEntered comes only while a mouse button is held, and plain hovering
    // would go unnoticed.
    setMouseTracking(true);
    // Tab leaves the table for the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setItemDelegate(new MarkDelegate(this));
    // Fixed sections cannot be dragged by the user, so the widths set by fitColumns stay in force.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setDefaultSectionSize(LeastColumnWidth);
    horizontalHeader()->setMinimumSectionSize(LeastColumnWidth);
    verticalHeader()->setDefaultSectionSize(26);
    horizontalHeader()->setHighlightSections(true);
    setCornerButtonEnabled(false);
    // As tall as its rows, so the summary below gets the rest of the column.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Maximum makes the height hint an upper limit: the table may shrink and scroll but takes no
    // spare height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setAccessibleName(QString::fromUtf8("Матрица весов"));
    setToolTip(QString::fromUtf8("Копия матрицы весов; выберите ячейку, чтобы выбрать ребро"));
    connect(this, &QTableWidget::currentCellChanged, this, [this] { emitPicked(); });
    connect(this, &QTableWidget::cellEntered, this, [this](int row, int column) {
        const auto key = keyOf(row, column);
        // Moving between the two mirrored cells of one edge gives the same key and no signal.
        // Entering the diagonal gives no key, which clears the hover.
        if (key != m_hovered) {
            setHoveredEdge(key);
            emit edgeHovered(key);
        }
    });
}

// Row 4, column 1 and row 1, column 4 both give the key {2, 5}. The diagonal, and the -1 that Qt
// reports when there is no current cell, give no edge.
std::optional<EdgeKey> MatrixView::keyOf(int row, int column) {
    if (row < 0 || column < 0 || row == column)
        return std::nullopt;
    return EdgeKey{std::min(row, column) + 1, std::max(row, column) + 1};
}

// Rebuilds all cells; `weights` is read at indices 1 to n in both directions. The tree, candidate
// and hover marks are left as they were, so for another graph the caller has to set them anew.
void MatrixView::setMatrix(int n, const graph::Matrix& weights, const std::vector<EdgeKey>& changed) {
    // Clearing and resizing can move the current cell, which must not go out as a pick by the
    // user.
    const QSignalBlocker quiet(this);
    m_n = n;
    clear();
    setRowCount(n);
    setColumnCount(n);
    QStringList headers;
    for (int k = 1; k <= n; ++k) headers << QString::number(k);
    setHorizontalHeaderLabels(headers);
    setVerticalHeaderLabels(headers);
    // The row numbers' column is as wide as the longest number with room on both sides.
    const QFontMetrics digits(verticalHeader()->font());
    // The last number, n, stands for the longest; with n = 10 the column fits "10" plus 16 pixels.
    // For an empty matrix "1" is measured.
    verticalHeader()->setMinimumWidth(digits.horizontalAdvance(QString::number(std::max(n, 1))) +
                                      2 * HeaderPadding);
    // Starts from zero so that a matrix with shorter entries can make the columns narrower again.
    m_widest = 0;
    const QFontMetrics entries(font());
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            const int32_t w = weights[a][b];
            auto* item = new QTableWidgetItem(graph::isEdge(w) ? QString::fromStdString(teaching::number(w))
                                                               : QStringLiteral("-"));
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // The key is put smaller vertex first, so one entry in `changed` marks both mirrored
            // cells.
            const bool isChanged = std::find(changed.begin(), changed.end(),
                                             EdgeKey{std::min(a, b), std::max(a, b)}) != changed.end();
            if (isChanged) {
                QFont f = font();
                f.setItalic(true);
                f.setUnderline(true);
                item->setFont(f);
                item->setToolTip(QString::fromUtf8("Вес изменён в разборе; главное окно его не знает"));
            }
            item->setData(Qt::AccessibleTextRole, QString::fromStdString(teaching::captions::cellText(
                                                      a, b, item->text().toStdString())));
            // The table takes ownership of the item here and deletes it at the next clear().
            setItem(a - 1, b - 1, item);
            // The italic of a changed entry is a little wider.
            m_widest = std::max(m_widest, entries.horizontalAdvance(item->text()) + (isChanged ? 2 : 0));
        }
    // Must follow the loop, as the least column width depends on the finished m_widest. The size
    // hint depends on it too, hence updateGeometry.
    fitColumns();
    updateGeometry();
}

// Shares the width without a gap at the right: 400 pixels over 6 columns give 66 each, and the 4
// left over widen the first four to 67. When 10 columns need 38 each and only 300 pixels are
// there, each keeps 38, nothing is left over, and the view scrolls.
void MatrixView::fitColumns() {
    if (m_n <= 0)
        return;
    const int width = viewport()->width();
    const int each = std::max(columnWidth(), width / m_n);
    const int extra = std::max(0, width - each * m_n);
    for (int c = 0; c < m_n; ++c) horizontalHeader()->resizeSection(c, each + (c < extra ? 1 : 0));
}

int MatrixView::columnWidth() const {
    return std::max(LeastColumnWidth, m_widest + 2 * CellPadding);
}

QSize MatrixView::sizeHint() const {
    const QSize base = QTableWidget::sizeHint();
    const int whole = verticalHeader()->minimumWidth() + m_n * columnWidth() + 2 * frameWidth();
    return {std::max(base.width(), std::min(whole, MostWidth)), base.height()};
}

bool MatrixView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize)
        fitColumns();
    return QTableWidget::viewportEvent(event);
}

// Collects the edges that joined or left the tree, and both the old and the new candidate, so that
// stale marks are erased as well as new ones drawn.
void MatrixView::setMarks(const std::vector<EdgeKey>& tree, std::optional<EdgeKey> candidate) {
    // Only the cells whose marks change are painted again.
    std::vector<EdgeKey> changed;
    for (const EdgeKey& key : tree)
        if (std::find(m_tree.begin(), m_tree.end(), key) == m_tree.end())
            changed.push_back(key);
    for (const EdgeKey& key : m_tree)
        if (std::find(tree.begin(), tree.end(), key) == tree.end())
            changed.push_back(key);
    if (candidate != m_candidate) {
        if (candidate)
            changed.push_back(*candidate);
        if (m_candidate)
            changed.push_back(*m_candidate);
    }
    m_tree = tree;
    m_candidate = candidate;
    for (const EdgeKey& key : changed) updateEdge(key);
}

// Asks for a repaint of both mirrored cells. The painting happens later from the event loop, so
// callers may store the new mark before or after this call.
void MatrixView::updateEdge(const EdgeKey& key) {
    viewport()->update(visualRect(model()->index(key.a - 1, key.b - 1)));
    viewport()->update(visualRect(model()->index(key.b - 1, key.a - 1)));
}

// Makes row a, column b the current cell. Signals are blocked, so a selection that comes from
// outside is not sent back as edgePicked.
void MatrixView::setSelectedEdge(std::optional<EdgeKey> edge) {
    const QSignalBlocker quiet(this);
    if (!edge) {
        setCurrentCell(-1, -1);
        clearSelection();
    } else {
        setCurrentCell(edge->a - 1, edge->b - 1);
    }
    viewport()->update();
}

void MatrixView::setHoveredEdge(std::optional<EdgeKey> edge) {
    if (edge == m_hovered)
        return;
    if (m_hovered)
        updateEdge(*m_hovered);
    m_hovered = edge;
    if (m_hovered)
        updateEdge(*m_hovered);
}

bool MatrixView::isTreeCell(int a, int b) const {
    const EdgeKey key{std::min(a, b), std::max(a, b)};
    return a != b && std::find(m_tree.begin(), m_tree.end(), key) != m_tree.end();
}

// An empty m_candidate compares unequal to every key, so no separate check is needed;
// isHoveredCell relies on the same.
bool MatrixView::isCandidateCell(int a, int b) const {
    return a != b && m_candidate == EdgeKey{std::min(a, b), std::max(a, b)};
}

bool MatrixView::isHoveredCell(int a, int b) const {
    return a != b && m_hovered == EdgeKey{std::min(a, b), std::max(a, b)};
}

// cellEntered tells of cells entered but not of the pointer leaving the table, so the hover is
// dropped here, with a signal only if there was one.
void MatrixView::leaveEvent(QEvent* event) {
    QTableWidget::leaveEvent(event);
    if (m_hovered) {
        setHoveredEdge(std::nullopt);
        emit edgeHovered(std::nullopt);
    }
}

void MatrixView::emitPicked() {
    emit edgePicked(keyOf(currentRow(), currentColumn()));
}

}  // namespace teaching_window
