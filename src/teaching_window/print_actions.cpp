/*
 * Turns the session's current graph into a printed handout or a PDF. Both routes build a lesson
 * from the session and the vertex positions of that moment and paint it through printHandout; they
 * differ only in the device: a printer behind a preview dialog, or a document in memory that is
 * then written to a file. The buttons follow the session's run, and the interactive routes check
 * for a run again before they start.
 */
#include "teaching_window/print_actions.h"

#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>

#include "errors/program_error.h"
#include "paper/pdf_file.h"
#include "paper/worksheet_pages.h"

namespace teaching_window {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

template <class Widget>
Widget* named(Widget* widget, const char* object, const char* accessible, const char* tip) {
    widget->setObjectName(QString::fromLatin1(object));
    widget->setAccessibleName(text(accessible));
    widget->setToolTip(text(tip));
    return widget;
}

}  // namespace

// Gathers what the pages need from the session as it stands at the call; the positions come from
// the caller because the session does not supply them here.
paper::Subject subjectOf(const session::TeachingSession& session, const scene::Positions& positions) {
    paper::Subject subject;
    subject.document.count = session.vertexCount();
    subject.document.weights = session.weights();
    subject.positions = positions;
    subject.start = session.start();
    return subject;
}

// The switch has no default, so a compiler can warn when a method is added. Both leaves the switch
// and shares the final return.
paper::Methods methodsOf(session::Methods methods) {
    switch (methods) {
        case session::Methods::Prim:
            return paper::Methods::Prim;
        case session::Methods::Kruskal:
            return paper::Methods::Kruskal;
        case session::Methods::Both:
            break;
    }
    return paper::Methods::Both;
}

// Worksheets are printed from a list of lessons, here a list of one. The answer key is added only
// for WorksheetWithKey; the walkthrough ignores it but is the only handout that uses the methods.
void printHandout(QPagedPaintDevice& device, Handout handout, const paper::Lesson& lesson,
                  paper::Methods methods, const QDate& date) {
    const QString footer = paper::footerText(date);
    if (handout == Handout::Walkthrough)
        paper::printWalkthrough(device, lesson, methods, footer);
    else
        paper::printWorksheets(device, {lesson}, handout == Handout::WorksheetWithKey, footer);
}

// The positions function is stored, not called, so each printing asks for the places the vertices
// have then. The controls are children of the window, which deletes them along with this object.
PrintActions::PrintActions(QWidget* window, session::TeachingSession* session,
                           std::function<scene::Positions()> positions)
    : QObject(window), m_window(window), m_session(session), m_positions(std::move(positions)) {
    m_choice = named(new QComboBox(window), "handout", "Что печатать", "Что печатать или сохранять в PDF");
    // The items must stay in the order of the Handout enumerators, because handout casts the
    // index: 0 is Walkthrough, 1 Worksheet, 2 WorksheetWithKey.
    m_choice->addItems({text("Разбор по шагам"), text("Рабочий лист"), text("Рабочий лист с ответами")});
    m_print = named(new QPushButton(text("Печать…"), window), "print", "Печать…",
                    "Напечатать выбранное, сначала показав страницы (Ctrl+P)");
    m_pdf = named(new QPushButton(text("Сохранить PDF…"), window), "savePdf", "Сохранить PDF…",
                  "Сохранить выбранное в файл PDF");
    for (QPushButton* button : {m_print, m_pdf}) button->setCursor(Qt::PointingHandCursor);
    auto* shortcut = new QShortcut(QKeySequence::Print, window);
    shortcut->setObjectName(QStringLiteral("printShortcut"));
    // The shortcut belongs to the window, so disabling the button does not disable it; hence the
    // check.
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (m_print->isEnabled())
            print();
    });
    connect(m_print, &QPushButton::clicked, this, &PrintActions::print);
    connect(m_pdf, &QPushButton::clicked, this, &PrintActions::savePdfInteractively);
    connect(m_session, &session::TeachingSession::runChanged, this, &PrintActions::updateEnabled);
    // Sets the buttons for the session as it is now, since runChanged reports only later changes.
    updateEnabled();
}

// A combo box with no selection has index -1, which is raised to 0 and so means the walkthrough.
Handout PrintActions::handout() const {
    return static_cast<Handout>(std::max(0, m_choice->currentIndex()));
}

void PrintActions::updateEnabled() {
    const bool run = m_session->hasRun();
    m_print->setEnabled(run);
    m_pdf->setEnabled(run);
}

paper::Lesson PrintActions::lesson() const {
    return paper::Lesson(subjectOf(*m_session, m_positions()));
}

// The lesson, handout and methods are taken once, before the dialog opens, because the preview may
// ask for its pages several times, for instance after a change of page settings, and each time
// must paint the same content.
void PrintActions::print() {
    if (!m_session->hasRun())
        return;
    const paper::Lesson lesson = this->lesson();
    const Handout handout = this->handout();
    const paper::Methods methods = methodsOf(m_session->methods());
    QPrinter printer(QPrinter::HighResolution);
    // The page is set up before the preview is built, so that its first pages already have the
    // right layout.
    paper::setUpPage(printer);
    printer.setDocName(m_choice->currentText());
    QPrintPreviewDialog preview(&printer, m_window);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(m_choice->currentText());
    // The lambda refers to local variables, which is sound because exec returns only when the
    // dialog closes and the connection dies with the dialog. The printer is declared before the
    // preview and so outlives it.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* device) { printHandout(*device, handout, lesson, methods, QDate::currentDate()); });
    preview.exec();
}

// Builds the whole document in memory first, so the file is not touched until every page is
// painted. A ProgramError from the writing becomes the returned message. There is no check for a
// run here; savePdfInteractively makes it before calling.
QString PrintActions::savePdf(const QString& path) const {
    const paper::Lesson lesson = this->lesson();
    const QByteArray pdf = paper::pdfDocument(m_choice->currentText(), [&](QPagedPaintDevice& device) {
        printHandout(device, handout(), lesson, methodsOf(m_session->methods()), QDate::currentDate());
    });
    try {
        paper::savePdf(path.toStdString(), pdf);
    } catch (const errors::ProgramError& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// The proposed file name follows the chosen handout; the last one leaves the switch and uses the
// final return.
QString PrintActions::suggestedName() const {
    switch (handout()) {
        case Handout::Walkthrough:
            return text("разбор.pdf");
        case Handout::Worksheet:
            return text("рабочий лист.pdf");
        case Handout::WorksheetWithKey:
            break;
    }
    return text("рабочий лист с ответами.pdf");
}

void PrintActions::savePdfInteractively() {
    if (!m_session->hasRun())
        return;
    const QString path = QFileDialog::getSaveFileName(m_window, text("Сохранить PDF"), suggestedName(),
                                                      text("Документ PDF (*.pdf)"));
    // An empty path means that the dialog was cancelled, which is no failure and shows no message.
    if (path.isEmpty())
        return;
    const QString failure = savePdf(path);
    if (!failure.isEmpty())
        QMessageBox::warning(m_window, text("Сохранить PDF"), failure);
}

}  // namespace teaching_window
