#include "platform/string_grid_delegate.h"

#include <QAbstractScrollArea>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The bitmap the painter really draws into, when it is a raster image drawn unscaled at whole
// pixels: a cell image of its format then lands pixel for pixel as the stock painting would.
const QImage* rasterTarget(const QPainter* painter) {
    const QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    const QTransform transform = painter->deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const auto* image = static_cast<const QImage*>(engine->paintDevice());
    return image->devicePixelRatio() == 1.0 ? image : nullptr;
}

// The solid colour the view fills behind its cells, or nothing when it fills with a pattern.
std::optional<QRgb> cellBackground(const QStyleOptionViewItem& option) {
    const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget);
    if (!view)
        return std::nullopt;
    const QWidget* viewport = view->viewport();
    const QBrush brush = viewport->palette().brush(viewport->backgroundRole());
    if (!viewport->autoFillBackground() || brush.style() != Qt::SolidPattern || !brush.isOpaque())
        return std::nullopt;
    return brush.color().rgba();
}

}  // namespace

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QImage* target = rasterTarget(painter);
    // Under an open editor, and for anything but the plain cells of our own model, the stock
    // painting draws as it always does. So does the one cell with the focus frame: the frame's
    // antialiased corners blend a little differently when drawn into a separate image.
    if (!target || option.rect.isEmpty() ||
        (option.state & (QStyle::State_Editing | QStyle::State_HasFocus)) ||
        option.backgroundBrush.style() != Qt::NoBrush) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const std::optional<QRgb> background = cellBackground(option);
    if (!background) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QStyle* style = option.widget->style();
    const Look look{index.data(Qt::DisplayRole).toString(),
                    option.rect.size(),
                    int(option.state),
                    int(option.displayAlignment),
                    int(option.textElideMode),
                    int(option.features),
                    int(option.direction),
                    option.palette.cacheKey(),
                    *background,
                    int(target->format()),
                    int(painter->renderHints()),
                    style,
                    option.font};
    auto found = m_cellImages.constFind(look);
    if (found == m_cellImages.constEnd()) {
        // Drawn the stock way, as the view draws a cell, on the colour the viewport fills behind
        // it, so the blended edges of the glyphs come out the same.
        QImage cell(option.rect.size(), target->format());
        cell.fill(QColor::fromRgba(*background));
        {
            QPainter cellPainter(&cell);
            cellPainter.setRenderHints(painter->renderHints());
            QStyleOptionViewItem shifted(option);
            shifted.rect.moveTopLeft(QPoint(0, 0));
            style->drawPrimitive(QStyle::PE_PanelItemViewRow, &shifted, &cellPainter, option.widget);
            QStyledItemDelegate::paint(&cellPainter, shifted, index);
        }
        if (m_cellImages.size() >= MaxCellImages)
            m_cellImages.clear();
        found = m_cellImages.insert(look, cell);
    }
    painter->drawImage(option.rect.topLeft(), *found);
}

size_t qHash(const StringGridDelegate::Look& look, size_t seed) {
    return qHashMulti(seed, look.text, look.size.width(), look.size.height(), look.state, look.palette);
}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor)
        editor->setObjectName(QStringLiteral("cellEditor"));
    m_editor = editor;
    return editor;
}

void StringGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // The view only hides a closed editor and deletes it later; it is no longer open.
    if (editor == m_editor)
        m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

}  // namespace platform
