// The teaching window's graph files and exercises: «Открыть…», «Сохранить…», the menu «Примеры»
// and «Новое задание…» in a row of their own right below the export buttons; the main window
// does each of them. Beside them the row names the graph shown (a file's title, an example, a
// variant) with its note.
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "teaching_window/teaching_window.h"

namespace teaching_window {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QPushButton* documentButton(QWidget* parent, const char* objectName, const char* label, const char* hint) {
    auto* button = new QPushButton(text(label), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(text(label));
    button->setToolTip(text(hint));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

QWidget* TeachingWindow::createDocumentHeader() {
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("documentHeader"));
    m_heading = new QLabel(m_header);
    m_heading->setObjectName(QStringLiteral("documentHeading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    m_heading->setFont(bold);
    m_documentNote = new QLabel(m_header);
    m_documentNote->setObjectName(QStringLiteral("documentNote"));
    m_documentNote->setWordWrap(true);
    for (QLabel* label : {m_heading, m_documentNote}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->hide();
    }
    m_open = documentButton(m_header, "openGraph", "Открыть…",
                            "Открыть граф из файла (.ostov или .csv) в главном окне и просчитать его");
    m_save =
        documentButton(m_header, "saveGraph", "Сохранить…", "Сохранить граф из таблицы главного окна в файл");
    m_examples = documentButton(m_header, "examples", "Примеры", "Открыть один из примеров в главном окне");
    m_examples->setMenu(new QMenu(m_examples));
    m_examples->menu()->setObjectName(QStringLiteral("examplesMenu"));
    m_newExercise = documentButton(m_header, "newExercise", "Новое задание…",
                                   "Составить граф задания по номеру варианта: у всех один и тот же");

    // The title and note on the left; the file buttons on the right, under the export buttons.
    auto* lines = new QVBoxLayout;
    lines->addWidget(m_heading);
    lines->addWidget(m_documentNote);
    lines->addStretch(1);
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 4);
    row->addLayout(lines, 1);
    for (QPushButton* button : {m_open, m_save, m_examples, m_newExercise})
        row->addWidget(button, 0, Qt::AlignTop);

    connect(m_open, &QPushButton::clicked, this, &TeachingWindow::openRequested);
    connect(m_save, &QPushButton::clicked, this, &TeachingWindow::saveRequested);
    connect(m_newExercise, &QPushButton::clicked, this, &TeachingWindow::newExerciseRequested);
    return m_header;
}

void TeachingWindow::orderDocumentControls() {
    // After the export buttons, before the notice's compute button.
    setTabOrder(m_copyProtocol, m_open);
    setTabOrder(m_open, m_save);
    setTabOrder(m_save, m_examples);
    setTabOrder(m_examples, m_newExercise);
    setTabOrder(m_newExercise, m_compute);
}

void TeachingWindow::setDocumentHeading(const QString& heading, const QString& note) {
    m_heading->setText(heading);
    m_heading->setAccessibleName(heading);
    m_documentNote->setText(note);
    m_documentNote->setAccessibleName(note);
    m_heading->setHidden(heading.isEmpty());
    m_documentNote->setHidden(note.isEmpty());
}

QString TeachingWindow::documentHeading() const {
    return m_heading->isHidden() ? QString() : m_heading->text();
}

void TeachingWindow::setExamples(const QStringList& titles) {
    QMenu* menu = m_examples->menu();
    menu->clear();
    for (int index = 0; index < titles.size(); ++index)
        menu->addAction(titles[index], this, [this, index] { emit exampleRequested(index); });
}

}  // namespace teaching_window
