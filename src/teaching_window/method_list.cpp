/*
 * Gives the combo box its own accessibility object, which takes the name, value and description
 * from the widget. The constructor installs a factory, and Qt calls that factory with a class name
 * when assistive technology asks about a widget.
 */
#include "teaching_window/method_list.h"

#include <QAccessibleWidget>

namespace teaching_window {

namespace {

class MethodListAccessible : public QAccessibleWidget {
public:
    explicit MethodListAccessible(QWidget* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    // An empty accessible description falls back to the chosen item; other kinds of text are left
    // to Qt.
    QString text(QAccessible::Text t) const override {
        const auto* list = static_cast<const QComboBox*>(widget());
        switch (t) {
            case QAccessible::Name:
                return list->accessibleName();
            case QAccessible::Value:
                return list->currentText();
            case QAccessible::Description:
                return list->accessibleDescription().isEmpty() ? list->currentText()
                                                               : list->accessibleDescription();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* methodListInterface(const QString& className, QObject* object) {
    // The name must match the class's meta-object name, namespace included, so renaming either
    // breaks the match. A null result lets Qt go on looking elsewhere.
    if (className == QLatin1String("teaching_window::MethodList") && object && object->isWidgetType())
        return new MethodListAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

MethodList::MethodList(QWidget* parent) : QComboBox(parent) {
    // The static's initialiser runs once per process, so further lists do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(methodListInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace teaching_window
