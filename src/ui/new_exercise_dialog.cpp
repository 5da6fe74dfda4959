/*
 * Asks for the parameters and number of a variant and hands them back as one value. The fields
 * start from a given variant, and variant() reads them afresh on each call. Confirming runs that
 * value through the check in documents; a problem is shown inside the dialog, which stays open
 * until the input passes or the user cancels.
 */
#include "ui/new_exercise_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "documents/variant.h"

namespace ui {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The order here is the order of the list's entries: the constructor fills the list from this
// table and variant() uses the chosen index to look the property up again.
constexpr documents::Property Properties[] = {documents::Property::UniqueTree, documents::Property::Ties,
                                              documents::Property::Disconnected};

}  // namespace

NewExerciseDialog::NewExerciseDialog(QWidget* parent, const documents::VariantInfo& start) : QDialog(parent) {
    setObjectName(QStringLiteral("newExercise"));
    setWindowTitle(text("Новое задание"));
    const documents::VariantParams& p = start.params;
    m_count = spinBox("count", "Вершин", 2, graph::MaxNodes, p.count);
    m_minWeight = spinBox("minWeight", "Наименьший вес", -documents::MaxVariantWeight,
                          documents::MaxVariantWeight, p.minWeight);
    // Both weight fields have the same full range and do not limit each other; the values are
    // judged together in accept().
    m_maxWeight = spinBox("maxWeight", "Наибольший вес", -documents::MaxVariantWeight,
                          documents::MaxVariantWeight, p.maxWeight);
    m_density = spinBox("density", "Плотность", 0, 100, p.density);
    m_density->setSuffix(QStringLiteral(" %"));
    m_property = new QComboBox(this);
    m_property->setObjectName(QStringLiteral("property"));
    m_property->setAccessibleName(text("Свойство"));
    for (const documents::Property property : Properties) {
        m_property->addItem(text(documents::propertyName(property)));
        // The entry just added is the last, hence count() - 1. If nothing matches, the first entry
        // stays current, as QComboBox selects it on insertion.
        if (property == p.property)
            m_property->setCurrentIndex(m_property->count() - 1);
    }
    m_number = spinBox("number", "Номер варианта", 1, static_cast<int>(documents::MaxVariantNumber),
                       static_cast<int>(start.number));
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);
    m_problem->hide();

    auto* form = new QFormLayout;
    form->addRow(text("Вершин:"), m_count);
    form->addRow(text("Вес от:"), m_minWeight);
    form->addRow(text("до:"), m_maxWeight);
    form->addRow(text("Плотность:"), m_density);
    form->addRow(text("Свойство:"), m_property);
    form->addRow(text("Номер варианта:"), m_number);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(text("Составить"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    buttons->addButton(text("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));
    // Goes to this class's accept(), which may refuse to close; cancelling closes without any
    // check.
    connect(buttons, &QDialogButtonBox::accepted, this, &NewExerciseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* page = new QVBoxLayout(this);
    page->addLayout(form);
    page->addWidget(m_problem);
    page->addWidget(buttons);
}

QSpinBox* NewExerciseDialog::spinBox(const char* objectName, const char* accessibleName, int low, int high,
                                     int value) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAccessibleName(text(accessibleName));
    // The range must come before the value: a new QSpinBox allows 0 to 99, so a value of 500 set
    // first would be cut to 99.
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

documents::VariantInfo NewExerciseDialog::variant() const {
    documents::VariantInfo info;
    info.params.count = m_count->value();
    info.params.minWeight = m_minWeight->value();
    info.params.maxWeight = m_maxWeight->value();
    info.params.density = m_density->value();
    // With no current entry the index is -1, which would read before the table; it is raised to 0,
    // the first property.
    info.params.property = Properties[std::max(0, m_property->currentIndex())];
    info.number = static_cast<uint32_t>(m_number->value());
    return info;
}

// Returning without the base call keeps the dialog open with the entries untouched, so the user
// can correct them and try again.
void NewExerciseDialog::accept() {
    const documents::VariantInfo info = variant();
    const std::string problem = documents::variantProblem(info.params, info.number);
    if (!problem.empty()) {
        m_problem->setText(QString::fromStdString(problem));
        m_problem->show();
        return;
    }
    QDialog::accept();
}

}  // namespace ui
