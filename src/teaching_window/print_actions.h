// The teaching window's handouts: a choice of walkthrough, worksheet or worksheet with its key,
// «Печать…» (Ctrl+P) through Qt's print preview and «Сохранить PDF…»; both lay out the same pages
// from the session as the window shows it (tried weights, methods and start included).
#pragma once

#include <QDate>
#include <QObject>
#include <QPagedPaintDevice>
#include <QString>
#include <functional>

#include "paper/lesson.h"
#include "paper/walkthrough_pages.h"
#include "scene/walkthrough.h"
#include "session/teaching_session.h"

class QComboBox;
class QPushButton;
class QWidget;

namespace teaching_window {

enum class Handout { Walkthrough, Worksheet, WorksheetWithKey };

// The graph of the session as a handout's subject: its vertex count and weights as explained
// now, the start vertex and the vertices where the window's pictures put them.
paper::Subject subjectOf(const session::TeachingSession& session, const scene::Positions& positions);
paper::Methods methodsOf(session::Methods methods);
// Paints the handout of the lesson on a device set up with paper::setUpPage.
void printHandout(QPagedPaintDevice& device, Handout handout, const paper::Lesson& lesson,
                  paper::Methods methods, const QDate& date);

class PrintActions : public QObject {
    Q_OBJECT
public:
    // The controls are children of `window`; `positions` says where the window's pictures put
    // the vertices at the moment of printing.
    PrintActions(QWidget* window, session::TeachingSession* session,
                 std::function<scene::Positions()> positions);

    QComboBox* choice() const { return m_choice; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* pdfButton() const { return m_pdf; }
    Handout handout() const;

    // Shows the print preview of the chosen handout, from which it is printed.
    void print();
    // Writes the chosen handout as a PDF file all or nothing; the message of a failure, empty
    // on success.
    QString savePdf(const QString& path) const;
    // Asks for the file's name, saves, and shows a warning when saving fails.
    void savePdfInteractively();

private:
    void updateEnabled();
    paper::Lesson lesson() const;
    QString suggestedName() const;

    QWidget* m_window;
    session::TeachingSession* m_session;
    std::function<scene::Positions()> m_positions;
    QComboBox* m_choice;
    QPushButton* m_print;
    QPushButton* m_pdf;
};

}  // namespace teaching_window
