// The cell painter and cell editor of a string grid. Cells look exactly as Qt's stock item
// painting draws them, but each distinct look (text, size, state, font, colours) is drawn that
// way once and kept as an image: the stock painting lays out every cell's text again on every
// paint. The editor is the standard line editor, named "cellEditor" and kept track of, so the
// grid can end an edit in progress when a handler is about to read it.
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStyledItemDelegate>

namespace platform {

class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The editor that is open now, or null.
    QWidget* openEditor() const { return m_editor; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // At most this many cell looks are kept; then the store starts afresh.
    static constexpr qsizetype MaxCellImages = 512;

    // Everything the stock painting of one of our cells depends on. The grid's model gives a
    // text and nothing else (no font, colour, alignment, icon or check state of its own), so
    // the rest comes from the view's option, the background behind the cell and the painter.
    struct Look {
        QString text;
        QSize size;
        int state = 0;
        int alignment = 0;
        int elideMode = 0;
        int features = 0;
        int direction = 0;
        qint64 palette = 0;
        QRgb background = 0;
        int format = 0;
        int renderHints = 0;
        const QStyle* style = nullptr;
        QFont font;
        bool operator==(const Look&) const = default;
    };

private:
    mutable QPointer<QWidget> m_editor;
    mutable QHash<Look, QImage> m_cellImages;
};

size_t qHash(const StringGridDelegate::Look& look, size_t seed = 0);

}  // namespace platform
