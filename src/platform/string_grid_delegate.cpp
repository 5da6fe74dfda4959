#include "platform/string_grid_delegate.h"

namespace platform {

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
