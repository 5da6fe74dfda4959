// «Новое задание»: the count, the weight range, the density, the property and the variant number
// of a generated exercise; OK only for parameters that make a variant.
#pragma once

#include <QDialog>

#include "documents/graph_document.h"

class QComboBox;
class QLabel;
class QSpinBox;

namespace ui {

class NewExerciseDialog : public QDialog {
    Q_OBJECT
public:
    // Starts with the given parameters and number.
    NewExerciseDialog(QWidget* parent, const documents::VariantInfo& start);

    documents::VariantInfo variant() const;

    void accept() override;

private:
    QSpinBox* spinBox(const char* objectName, const char* accessibleName, int low, int high, int value);

    QSpinBox* m_count;
    QSpinBox* m_minWeight;
    QSpinBox* m_maxWeight;
    QSpinBox* m_density;
    QComboBox* m_property;
    QSpinBox* m_number;
    QLabel* m_problem;
};

}  // namespace ui
