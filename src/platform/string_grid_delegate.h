// The cell editor of a string grid: the standard line editor, named "cellEditor" and kept
// track of, so the grid can end an edit in progress when a handler is about to read it.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace platform {

class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The editor that is open now, or null.
    QWidget* openEditor() const { return m_editor; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

private:
    mutable QPointer<QWidget> m_editor;
};

}  // namespace platform
