// The teaching window in practice mode: the practised method's picture shows the student's tree,
// the replay's controls step aside, and «Показать решение» returns to the replay at that step.
#include <QGroupBox>
#include <QLineEdit>

#include "teaching_window/matrix_view.h"
#include "teaching_window/method_panel.h"
#include "teaching_window/practice_panel.h"
#include "teaching_window/stepper.h"
#include "teaching_window/teaching_window.h"

namespace teaching_window {

void TeachingWindow::showPracticeMode(bool on) {
    for (QWidget* replay : std::initializer_list<QWidget*>{m_whatIfBox, m_summaryBox, m_stepper})
        replay->setVisible(!on);
    if (on) {
        showPractice();
        m_practicePanel->edgeField()->setFocus(Qt::OtherFocusReason);
        return;
    }
    showMethods();
    showRun();
}

void TeachingWindow::showPractice() {
    MethodPanel* shown = shownPanels().front();
    for (MethodPanel* panel : {m_primPanel, m_kruskalPanel}) panel->setVisible(panel == shown);
    shown->setStacked(false);
    const scene::Frame frame = m_practicePanel->frame(positions());
    shown->showFrame(frame);
    m_matrix->setMarks(frame.tree, std::nullopt);
}

void TeachingWindow::showSolution(int steps) {
    // Prim's replay takes one edge per step; Kruskal's looks at every edge, so its position is
    // the step that accepts the student's last edge.
    int position = steps;
    if (methods() == session::Methods::Kruskal) {
        position = 0;
        int accepted = 0;
        const auto& trace = m_session->kruskal().steps;
        for (size_t k = 0; k < trace.size() && accepted < steps; ++k)
            if (trace[k].accepted) {
                ++accepted;
                position = static_cast<int>(k) + 1;
            }
    }
    m_session->setPosition(position);
}

}  // namespace teaching_window
