// The student's side of practice mode: the toggle «Решать самому», the field «Ребро», the buttons
// «Дерево готово», «Подсказка», «Отменить», «Заново» and «Показать решение», the verdict with its
// sign and colour, the hint and the score. It tells the session's practice state what the student
// does and builds the picture of the practice, a wrong pick blinking for a moment.
#pragma once

#include <QWidget>
#include <optional>
#include <utility>

#include "graph/graph_state.h"
#include "scene/walkthrough.h"
#include "session/teaching_session.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace teaching_window {

class PracticePanel : public QWidget {
    Q_OBJECT
public:
    // The toggle is made as a child of `parent`, for the window to place.
    PracticePanel(session::TeachingSession* session, QWidget* parent);

    QPushButton* toggle() const { return m_toggle; }
    QLineEdit* edgeField() const { return m_edge; }
    QLabel* verdictLabel() const { return m_verdict; }

    // "2-4", "2–4", "2—4" or "2 4", with spaces around: the two numbers; nothing otherwise.
    static std::optional<std::pair<int, int>> parseEdge(const QString& text);

    // Enter or Space on a cell of `matrix` picks that cell's edge while practising.
    void watchMatrix(QTableWidget* matrix);
    // The practice's picture as it stands, the fresh mistake blinking.
    scene::Frame frame(const scene::Positions& positions) const;

    // Whether a new compute may end the practice: asks when it has attempts. When the student
    // keeps practising, the compute is held and told by computeHeld once the practice ends.
    bool mayEndFor(const graph::GraphState& state);

signals:
    void pictureChanged();
    // Only the blinking of a fresh mistake: the picture changes, nothing else does.
    void flashed();
    void solutionRequested(int steps);
    void computeHeld(const graph::GraphState& state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layOut();
    void connectControls();
    void showState();
    void pickTyped();
    void showSolution();

    session::TeachingSession* m_session;
    session::PracticeState* m_practice;
    QPushButton* m_toggle;
    QLineEdit* m_edge;
    QPushButton* m_done;
    QPushButton* m_hint;
    QPushButton* m_undo;
    QPushButton* m_restart;
    QPushButton* m_solution;
    QLabel* m_verdict;
    QLabel* m_hintText;
    QLabel* m_score;
    QTableWidget* m_matrix = nullptr;
    QTimer* m_flash;
    int m_flashes = 0;
    std::optional<graph::GraphState> m_held;
};

}  // namespace teaching_window
