// Graph files in the main window, without a control of its own: Ctrl+O opens, Ctrl+S saves,
// Ctrl+Shift+S saves under a new name, a file dropped on the window opens. Opening goes through
// the window's own handlers, as typing and pressing would: the count box's OK, the cells, the
// presses on the source picture, the compute button.
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "documents/examples.h"
#include "documents/graph_file.h"
#include "documents/grid_document.h"
#include "documents/variant.h"
#include "documents/variant_line.h"
#include "drawing/decimal_text.h"
#include "platform/error_report.h"
#include "platform/string_grid.h"
#include "teaching_window/teaching_window.h"
#include "ui/file_drop.h"
#include "ui/new_exercise_dialog.h"
#include "ui/tform1.h"
#include "ui/wrapping_check_box.h"

namespace ui {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

const char* const FileFilters = "Графы (*.ostov);;Таблицы CSV (*.csv);;Все файлы (*)";

}  // namespace

// Binds each key sequence to a member function through a table of member pointers, so a new
// command needs one more row. Every action runs inside platform::guard, because reading, writing
// or a cell that is no weight can throw, and the exception must not travel through Qt's signal
// delivery.
void TForm1::createDocumentEntry() {
    const struct {
        QKeySequence keys;
        void (TForm1::*action)();
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::openGraphFileInteractively},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::saveGraphFileInteractively},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm1::saveGraphFileAs},
    };
    for (const auto& shortcut : shortcuts) {
        auto* key = new QShortcut(shortcut.keys, this);
        // The table is local and gone once this method returns, so the member pointer is copied
        // and captured by value.
        const auto action = shortcut.action;
        connect(key, &QShortcut::activated, this,
                [this, action] { platform::guard(this, [&] { (this->*action)(); }); });
    }
    auto* drop = new FileDrop(this);
    connect(drop, &FileDrop::dropped, this,
            [this](const QString& path) { platform::guard(this, [&] { openGraphFile(path); }); });
}

// Flattens the grid into one comparable list: the count first, then the cells column by column.
// With a walked count of 4 that makes 1 + 16 = 17 texts.
QStringList TForm1::weightGridTexts() const {
    QStringList texts{QString::number(m_state.NodeCount)};
    const int32_t n = graph::walkedCount(m_state);
    for (int32_t c = 1; c <= n; ++c)
        for (int32_t r = 1; r <= n; ++r) texts << sg->cells(c, r);
    return texts;
}

void TForm1::rememberWeightGrid() {
    m_gridAtComputeOrOpen = weightGridTexts();
}

// Compares texts, not numbers: a weight of 5 retyped as 05 counts as a change. Without a
// remembered list, a single cell other than "-" is enough.
bool TForm1::weightGridChanged() const {
    if (m_gridAtComputeOrOpen)
        return weightGridTexts() != *m_gridAtComputeOrOpen;
    // Before the first compute or opening, the grid as the window starts it (or as OK leaves
    // it): "-" in every cell.
    const QStringList texts = weightGridTexts();
    // The first entry is the count, not a cell, and would always differ from "-", so the search
    // starts after it. The list holds at least the count, so begin() + 1 stays in range.
    return std::any_of(texts.begin() + 1, texts.end(), [](const QString& cell) { return cell != u"-"; });
}

// Returns true at once when nothing would be lost, otherwise asks. The pending cell edit is
// committed first, so that the comparison sees what the user has just typed.
bool TForm1::mayReplaceWeightGrid() {
    sg->commitEdit();
    if (!weightGridChanged())
        return true;
    QMessageBox question(dialogParent());
    question.setObjectName(QStringLiteral("replaceQuestion"));
    question.setIcon(QMessageBox::Question);
    question.setWindowTitle(platform::applicationTitle(QCoreApplication::applicationFilePath()));
    question.setText(text("Веса в таблице изменены после последнего расчёта. Заменить их новым графом?"));
    QPushButton* replace = question.addButton(text("Заменить"), QMessageBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    QPushButton* keep = question.addButton(text("Отмена"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("keepButton"));
    // Enter and Escape both keep the grid; only a deliberate press of the replace button lets the
    // weights go.
    question.setDefaultButton(keep);
    question.setEscapeButton(keep);
    question.exec();
    return question.clickedButton() == replace;
}

// Reads before asking: a file that does not read throws here, with the grid, the document and its
// path untouched and no question shown.
void TForm1::openGraphFile(const QString& path) {
    const documents::GraphDocument document = documents::readGraphFile(path.toStdString());
    if (mayReplaceWeightGrid())
        applyDocument(document, path);
}

bool TForm1::openDocument(const documents::GraphDocument& document) {
    if (!mayReplaceWeightGrid())
        return false;
    // The empty path makes the next Ctrl+S ask for a name, as this graph belongs to no file.
    applyDocument(document, QString());
    return true;
}

// Replays a document through the window's handlers, and the order matters. The OK handler takes
// the count from the box, sets up the grids and fills the cells with "-", so the weights can only
// be written after it.
void TForm1::applyDocument(const documents::GraphDocument& document, const QString& path) {
    Edit1->setText(drawing::decimal(document.count));
    SpeedButton6Click();
    {
        platform::StringGrid::WriteBatch batch(*sg);
        for (int c = 1; c <= document.count; ++c)
            for (int r = 1; r <= document.count; ++r)
                sg->setCells(c, r, QString::fromStdString(documents::cellText(document, c, r)));
    }
    if (document.positions) {
        // With the box ticked, the drawing step would lay the vertices out at random and lose the
        // positions placed below.
        CheckBox1->setChecked(false);
        // As after a drawing, the next press places vertex 1.
        m_state.PlaceIndex = 1;
        // Each press places the next vertex, so the presses must run in vertex order from 1 for
        // vertex v to land on positions[v].
        for (int v = 1; v <= document.count; ++v) {
            const documents::VertexPosition& at = (*document.positions)[v];
            Image1MouseDown(Qt::LeftButton, Qt::NoModifier, at.x, at.y);
        }
    }
    m_document = document;
    m_documentPath = path;
    // The new grid becomes the baseline before the compute starts, so an untouched opened graph
    // can be replaced without a question.
    rememberWeightGrid();
    emit documentChanged();
    // This only arms the timer; the compute runs on a later tick, when the document, its path and
    // the baseline are already set.
    Button1->click();
}

documents::GraphDocument TForm1::documentFromWeightGrid() const {
    sg->commitEdit();
    const int32_t n = m_state.NodeCount;
    // The half right of the diagonal counts, as the compute's save step mirrors it.
    documents::GraphDocument document =
        documents::documentFromGrid(n, [this](int c, int r) { return sg->cells(c, r).toStdString(); });
    // Title, note and variant describe one particular graph: changing a single weight or the count
    // leaves them out of the saved document.
    if (m_document.count == n && m_document.weights == document.weights) {
        document.title = m_document.title;
        document.note = m_document.note;
        document.variant = m_document.variant;
    }
    // Positions once the vertices have been drawn: opening the file shows the same pictures.
    if (m_computed && m_computed->NodeCount == n) {
        documents::Positions positions{};
        bool onPicture = true;
        for (int32_t v = 1; v <= n; ++v) {
            positions[v] = {m_state.VertexX[v], m_state.VertexY[v]};
            // The upper bounds are exclusive: x equal to PictureWidth is already outside. One
            // vertex off the picture drops the positions of all, since a partial set could not be
            // replayed.
            onPicture = onPicture && positions[v].x >= 0 && positions[v].x < documents::PictureWidth &&
                        positions[v].y >= 0 && positions[v].y < documents::PictureHeight;
        }
        if (onPicture)
            document.positions = positions;
    }
    return document;
}

// The document and path are taken over only after the write has returned, so a failed save leaves
// both as they were. The grid baseline is not renewed here: weights edited since the last compute
// still raise the question after saving.
void TForm1::saveGraphFile(const QString& path) {
    const documents::GraphDocument document = documentFromWeightGrid();
    documents::writeGraphFile(path.toStdString(), document);
    m_document = document;
    m_documentPath = path;
    emit documentChanged();
}

// Returns an empty string when the user cancels; callers take that as nothing to do.
QString TForm1::chooseGraphFile(bool forSaving) {
    QFileDialog dialog(dialogParent(), forSaving ? text("Сохранить граф") : text("Открыть граф"));
    dialog.setObjectName(QStringLiteral("graphFileDialog"));
    // Qt's own dialog: the same on every desktop, and reachable from the tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(text(FileFilters).split(QStringLiteral(";;")));
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets this one: "граф" becomes "граф.ostov".
        dialog.setDefaultSuffix(QStringLiteral("ostov"));
        dialog.selectFile(m_documentPath.isEmpty() ? text("граф.ostov") : m_documentPath);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

// Asks about changed weights before the file dialog, so nobody picks a file in vain. The file is
// read as an argument, before applyDocument starts, so a failing read changes nothing in the
// window.
void TForm1::openGraphFileInteractively() {
    if (!mayReplaceWeightGrid())
        return;
    const QString path = chooseGraphFile(false);
    if (!path.isEmpty())
        applyDocument(documents::readGraphFile(path.toStdString()), path);
}

void TForm1::saveGraphFileInteractively() {
    if (m_documentPath.isEmpty())
        saveGraphFileAs();
    else
        saveGraphFile(m_documentPath);
}

void TForm1::saveGraphFileAs() {
    // The grid is checked before a name is asked for: a cell that is no weight fails at once.
    documentFromWeightGrid();
    // The document built above is discarded; saveGraphFile builds it again from the grid.
    const QString path = chooseGraphFile(true);
    if (!path.isEmpty())
        saveGraphFile(path);
}

QWidget* TForm1::dialogParent() {
    // A dialog stands over the window it was asked for from.
    if (m_teaching && m_teaching->isActiveWindow())
        return m_teaching.get();
    return this;
}

void TForm1::connectTeachingDocuments() {
    using teaching_window::TeachingWindow;
    TeachingWindow* window = m_teaching.get();
    // Makes a slot that runs the given member function under a guard tied to the teaching window.
    // The closure captures by value because it outlives this method.
    const auto guarded = [this, window](void (TForm1::*action)()) {
        return [this, window, action] { platform::guard(window, [&] { (this->*action)(); }); };
    };
    connect(window, &TeachingWindow::openRequested, this, guarded(&TForm1::openGraphFileInteractively));
    connect(window, &TeachingWindow::saveRequested, this, guarded(&TForm1::saveGraphFileAs));
    connect(window, &TeachingWindow::newExerciseRequested, this, guarded(&TForm1::openNewExercise));
    connect(window, &TeachingWindow::exampleRequested, this,
            [this, window](int index) { platform::guard(window, [&] { openExample(index); }); });
    QStringList titles;
    for (const documents::Example& example : documents::examples())
        titles << QString::fromStdString(example.document.title);
    window->setExamples(titles);
    connect(this, &TForm1::documentChanged, window, [this] { showDocumentInTeaching(); });
    // The signal reports later changes only, so a document opened before this window existed is
    // shown by a direct call.
    showDocumentInTeaching();
}

void TForm1::showDocumentInTeaching() {
    if (!m_teaching)
        return;
    // A variant's generated heading takes precedence over the title.
    const std::string heading =
        m_document.variant ? documents::variantHeading(*m_document.variant) : m_document.title;
    m_teaching->setDocumentHeading(QString::fromStdString(heading), QString::fromStdString(m_document.note));
}

void TForm1::followDocument() {
    // A compute of other weights than the document's shows another graph: its title no longer
    // names what is shown.
    if (m_document.count == 0)
        return;
    bool same = m_document.count == m_state.NodeCount;
    // Stops at the first differing weight; with unequal counts no cell is compared at all.
    for (int32_t c = 1; same && c <= m_document.count; ++c)
        for (int32_t r = 1; same && r <= m_document.count; ++r)
            same = m_document.weights[c][r] == m_state.WeightMatrix[c][r];
    if (!same) {
        // Only the document is reset. The path stays, so Ctrl+S still writes to the same file.
        m_document = documents::GraphDocument{};
        emit documentChanged();
    }
}

void TForm1::openExample(int index) {
    const std::vector<documents::Example>& all = documents::examples();
    // The sign is tested before the cast, since -1 as size_t would be a huge number. An index
    // outside the list is ignored.
    if (index >= 0 && static_cast<size_t>(index) < all.size())
        openDocument(all[static_cast<size_t>(index)].document);
}

void TForm1::openNewExercise() {
    NewExerciseDialog dialog(dialogParent(), m_lastExercise);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept before the grid question, so the next dialog starts with these parameters even if the
    // user then declines to replace the weights.
    m_lastExercise = dialog.variant();
    openDocument(documents::variant(m_lastExercise.params, m_lastExercise.number));
}

}  // namespace ui
