// The teaching window at work: the session's run turned into frames, the frame of the current
// step in every shown panel, the summary, what-if, the protocol and the picture export.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <algorithm>

#include "scene/scene_painter.h"
#include "teaching/captions.h"
#include "teaching_window/matrix_view.h"
#include "teaching_window/method_panel.h"
#include "teaching_window/picture_export.h"
#include "teaching_window/practice_panel.h"
#include "teaching_window/stepper.h"
#include "teaching_window/teaching_window.h"
#include "teaching_window/utf8_text.h"

namespace teaching_window {

// The practice panel is asked first and can keep the present graph: then nothing here changes,
// neither the session nor the controls. Otherwise the controls that showNothing disabled come back
// before the session receives the new graph.
void TeachingWindow::showComputed(const graph::GraphState& state) {
    if (!m_practicePanel->mayEndFor(state))
        return;
    m_noticeBar->hide();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_methods, m_mainLayout, m_savePicture, m_copyProtocol, m_matrix,
                                         m_whatIfBox, m_summaryBox, m_stepper, m_practicePanel->toggle()})
        control->setEnabled(true);
    m_session->setComputed(state);
    {
        // The session already holds the start vertex, so the spin box only mirrors it. Without the
        // blocker, the new range or value would be signalled as if the student had picked a
        // vertex. With no vertices the range stays 1 to 1.
        const QSignalBlocker quiet(m_start);
        m_start->setRange(1, std::max(1, m_session->vertexCount()));
        m_start->setValue(m_session->start());
    }
    // The start field is left out of the loop above because it depends on the method too: Kruskal
    // alone has no start vertex.
    m_start->setEnabled(methods() != session::Methods::Kruskal);
}

// Hiding Kruskal's panel leaves the notice standing once, in Prim's. Everything disabled here
// stays so until showComputed enables it again.
void TeachingWindow::showNothing(const QString& notice) {
    showNotice(notice);
    m_kruskalPanel->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_methods, m_start, m_mainLayout, m_savePicture, m_copyProtocol, m_matrix, m_whatIfBox,
             m_summaryBox, m_stepper, m_practicePanel->toggle()})
        control->setEnabled(false);
}

// Dropping the walkthroughs matters as much as the text: showPosition returns early without them,
// so a later change of step cannot paint an old frame over the notice, and protocolText skips
// them.
void TeachingWindow::showNotice(const QString& notice) {
    m_prim.reset();
    m_kruskal.reset();
    m_alternative.reset();
    for (MethodPanel* panel : {m_primPanel, m_kruskalPanel}) panel->showNotice(notice);
    m_summaryText->clear();
    m_showAlternative->setVisible(false);
}

// The enum's number serves as the list index, here and in showMethods, so the entries must stand
// in the order of session::Methods.
void TeachingWindow::setMethods(session::Methods methods) {
    m_methods->setCurrentIndex(static_cast<int>(methods));
}

// Brings the controls and panels in line with the session's choice. The list is set with its
// signals blocked, so mirroring the choice does not announce it as a new one.
void TeachingWindow::showMethods() {
    const session::Methods shown = methods();
    {
        const QSignalBlocker quiet(m_methods);
        m_methods->setCurrentIndex(static_cast<int>(shown));
    }
    m_kruskalPanel->setVisible(shown != session::Methods::Prim);
    m_primPanel->setVisible(shown != session::Methods::Kruskal);
    for (MethodPanel* panel : {m_primPanel, m_kruskalPanel})
        panel->setStacked(shown == session::Methods::Both);
    m_start->setEnabled(hasGraph() && shown != session::Methods::Kruskal);
}

void TeachingWindow::setStart(int vertex) {
    m_start->setValue(vertex);
}

void TeachingWindow::selectEdge(std::optional<EdgeKey> edge) {
    m_session->select(edge);
}

void TeachingWindow::tryWeight(int32_t weight) {
    m_session->tryWeight(weight);
}

void TeachingWindow::resetWeights() {
    m_session->resetWeights();
}

// The pointer leads into a member that buildFrames replaces and showNotice empties, so use it at
// once and do not keep it.
const scene::Walkthrough* TeachingWindow::walkthrough(Method method) const {
    const auto& walk = method == Method::Prim ? m_prim : m_kruskal;
    return walk ? &*walk : nullptr;
}

scene::Positions TeachingWindow::positions() const {
    if (m_mainLayout->isChecked())
        return m_session->mainPositions();
    return scene::circlePositions(graph().n);
}

// The result is never empty, which callers taking front() and the division in paintPicture rely
// on. Practice outranks the chosen methods and leaves one panel; with both methods Prim comes
// first.
std::vector<MethodPanel*> TeachingWindow::shownPanels() const {
    if (m_session->practice()->active())
        return {m_session->practice()->method() == teaching::PracticeMethod::Kruskal ? m_kruskalPanel
                                                                                     : m_primPanel};
    switch (methods()) {
        case session::Methods::Prim:
            return {m_primPanel};
        case session::Methods::Kruskal:
            return {m_kruskalPanel};
        case session::Methods::Both:
            break;
    }
    return {m_primPanel, m_kruskalPanel};
}

void TeachingWindow::showRun() {
    if (!hasGraph())
        return;
    // The matrix is filled before the check for a run, so the weights stay readable even when the
    // methods refuse the graph. fitColumn follows because the column's wanted width depends on the
    // matrix.
    m_matrix->setMatrix(graph().n, m_session->weights(), m_session->changedEdges());
    m_matrix->setSelectedEdge(m_session->selected());
    fitColumn();
    if (!m_session->hasRun()) {
        showNotice(m_session->refusal().empty()
                       ? text("В графе нет вершин: задайте их число в главном окне и нажмите там «Просчитать "
                              "результат».")
                       : text(teaching::captions::refusal(m_session->refusal())));
        return;
    }
    // The alternative tree belongs to the last step only. The button is released before
    // showPosition reads it, or an earlier step would show the alternative instead of its own
    // frame.
    if (!m_session->atEnd())
        m_showAlternative->setChecked(false);
    buildFrames();
    showPosition();
}

// Only ever widens the column. With sizes 900 and 300, a least picture width of 700 and a column
// asking 450, room is 500 and the split becomes 750 and 450; a column asking 600 would get 500.
void TeachingWindow::fitColumn() {
    QList<int> sizes = m_splitter->sizes();
    if (sizes.size() != 2)
        return;
    // As wide as the column asks where the pictures keep their least width.
    const int room = sizes[0] + sizes[1] - m_splitter->widget(0)->minimumSizeHint().width();
    const int need = std::min(m_column->sizeHint().width(), room);
    if (sizes[1] >= need)
        return;
    sizes[0] -= need - sizes[1];
    sizes[1] = need;
    m_splitter->setSizes(sizes);
}

// Both methods are built whichever is shown, since showPosition needs both. One set of positions
// serves all three pictures, so a vertex has the same place in each; a change of layout needs a
// new build.
void TeachingWindow::buildFrames() {
    if (!m_session->hasRun())
        return;
    const scene::Positions at = positions();
    m_prim = scene::Walkthrough::prim(graph(), m_session->prim(), at);
    m_kruskal = scene::Walkthrough::kruskal(graph(), m_session->kruskal(), at);
    m_alternative = scene::Walkthrough::alternative(graph(), summary(), at);
}

void TeachingWindow::showPosition() {
    if (m_session->practice()->active()) {
        showPractice();
        return;
    }
    if (!m_prim || !m_kruskal)
        return;
    // One position drives every shown panel, which keeps Prim and Kruskal on the same step number.
    const int position = m_session->position();
    const bool alternative = m_showAlternative->isChecked() && m_alternative;
    for (MethodPanel* panel : shownPanels()) {
        const scene::Walkthrough* walk = walkthrough(panel->method());
        panel->showFrame(alternative ? *m_alternative : walk->frame(position));
        panel->canvas()->setSelected(m_session->selected());
    }
    // The matrix can mark one tree only, so it follows the first shown panel: Prim's when both are
    // visible.
    const scene::Walkthrough* walk = walkthrough(shownPanels().front()->method());
    const scene::Frame& frame = alternative ? *m_alternative : walk->frame(position);
    m_matrix->setMarks(frame.tree, frame.current);
    showSummary();
}

void TeachingWindow::showSummary() {
    const bool atEnd = m_session->atEnd();
    QStringList lines;
    for (const std::string& sentence : summary().sentences) lines << text(sentence);
    const QString shown =
        atEnd ? lines.join(QLatin1Char('\n')) : text("Итог появится в конце разбора (клавиша End).");
    // Setting the text again would reset the cursor, the selection and the scroll position, so an
    // unchanged summary is left alone while stepping.
    if (m_summaryText->toPlainText() != shown)
        m_summaryText->setPlainText(shown);
    // The button is visible as soon as an alternative exists but can be pressed only at the end,
    // so its appearance does not depend on the step.
    m_showAlternative->setVisible(m_alternative.has_value());
    m_showAlternative->setEnabled(atEnd && m_alternative.has_value());
}

void TeachingWindow::showWhatIf() {
    const std::optional<session::WhatIfAnswer>& answer = m_session->whatIf();
    m_weight->setEnabled(answer.has_value());
    if (!answer) {
        m_whatIf->setText(
            text("Выберите ребро на рисунке или в матрице, чтобы узнать, при каком весе оно "
                 "войдёт в остов или выйдет из него."));
        m_whatIfBox->setTitle(text("Что если"));
        // No edge, no weight: the disabled field stays empty.
        m_weight->clear();
    } else {
        m_whatIfBox->setTitle(text(teaching::captions::whatIfTitle(answer->edge)));
        m_whatIf->setText(text(answer->sentence));
        // Showing the session's weight must not count as trying it. A pair without an edge shows
        // 0, the value that stands for no edge in tryWeight.
        const QSignalBlocker quiet(m_weight);
        m_weight->setValue(graph::isEdge(answer->weight) ? answer->weight : 0);
    }
    // Reset looks at all changed edges, not at the selected one, so it works with nothing
    // selected.
    m_reset->setEnabled(!m_session->changedEdges().empty());
    // A screen reader hears the answer, not only the box's name.
    m_whatIf->setAccessibleDescription(m_whatIf->text());
    QAccessibleEvent event(m_whatIf, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// Practice has its own record and replaces the methods' protocols entirely.
QString TeachingWindow::protocolText() const {
    QStringList lines;
    if (m_session->practice()->active()) {
        for (const std::string& line : m_session->practice()->protocol()) lines << text(line);
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    for (MethodPanel* panel : shownPanels())
        if (const scene::Walkthrough* walk = walkthrough(panel->method())) {
            lines << walk->protocol();
            lines << QString();
        }
    if (!summary().sentences.empty()) {
        lines << text(teaching::captions::summaryHeading());
        for (const std::string& sentence : summary().sentences) lines << text(sentence);
    }
    // Trimming removes the blank line left after the last method when no summary follows. The text
    // ends in exactly one line break, even when there is nothing to tell.
    return lines.join(QLatin1Char('\n')).trimmed() + QLatin1Char('\n');
}

void TeachingWindow::copyProtocol() {
    QApplication::clipboard()->setText(protocolText());
}

// Widths add up and the tallest canvas sets the height: 500x400 beside 480x420 gives 980x420. The
// floor of 320x240 keeps the size usable when the canvases are tiny.
QSize TeachingWindow::pictureSize() const {
    QSize size(0, 0);
    for (MethodPanel* panel : shownPanels()) {
        const QSize canvas = panel->canvas()->size();
        size = QSize(size.width() + canvas.width(), std::max(size.height(), canvas.height()));
    }
    return size.expandedTo(QSize(320, 240));
}

// Every panel gets an equal share of the area, whatever its width on screen: for 980 and two
// panels, 490 each.
void TeachingWindow::paintPicture(QPainter& painter, const QRectF& area) const {
    const auto panels = shownPanels();
    const double width = area.width() / static_cast<double>(panels.size());
    for (size_t i = 0; i < panels.size(); ++i)
        scene::paintScene(
            painter, panels[i]->canvas()->markedScene(),
            QRectF(area.left() + width * static_cast<double>(i), area.top(), width, area.height()));
}

QString TeachingWindow::savePicture(const QString& path) const {
    return savePainting(path, pictureSize(),
                        [this](QPainter& painter, const QRectF& area) { paintPicture(painter, area); });
}

}  // namespace teaching_window
