// The teaching window at work: the core's traces for the graph it holds, the frame of the
// current step in every shown panel, the summary, what-if, the protocol and the picture export.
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
#include <algorithm>
#include <exception>

#include "teaching/what_if.h"
#include "teaching_window/matrix_view.h"
#include "teaching_window/method_panel.h"
#include "teaching_window/picture_export.h"
#include "teaching_window/scene_painter.h"
#include "teaching_window/stepper.h"
#include "teaching_window/teaching_window.h"

namespace teaching_window {

namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString edgeText(const EdgeKey& edge) {
    return QString::number(edge.a) + QChar(0x2013) + QString::number(edge.b);
}

}  // namespace

void TeachingWindow::showComputed(const graph::GraphState& state) {
    Computed computed;
    computed.n = graph::walkedCount(state);
    computed.weights = state.WeightMatrix;
    computed.mainPositions.assign(computed.n + 1, QPointF());
    for (int v = 1; v <= computed.n; ++v)
        computed.mainPositions[v] = QPointF(state.VertexX[v] + 7, state.VertexY[v] + 7);
    m_computed = computed;
    m_weights = computed.weights;
    m_changed.clear();
    m_selected.reset();
    m_noticeBar->hide();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_methods, m_mainLayout, m_savePicture, m_copyProtocol, m_matrix,
                                         m_whatIfBox, m_summaryBox, m_stepper})
        control->setEnabled(true);
    {
        const QSignalBlocker quiet(m_start);
        m_start->setRange(1, std::max(1, computed.n));
        if (m_start->value() > computed.n)
            m_start->setValue(1);
    }
    m_start->setEnabled(methods() != Methods::Kruskal);
    rebuild(Keep::Start);
}

void TeachingWindow::showNothing(const QString& notice) {
    for (MethodPanel* panel : {m_primPanel, m_kruskalPanel}) panel->showNotice(notice);
    m_kruskalPanel->hide();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_methods, m_start, m_mainLayout, m_savePicture, m_copyProtocol,
                                         m_matrix, m_whatIfBox, m_summaryBox, m_stepper})
        control->setEnabled(false);
    m_stepper->reset(0);
    m_stepper->setStepText(QString());
}

void TeachingWindow::setMethods(Methods methods) {
    m_methods->setCurrentIndex(static_cast<int>(methods));
}

Methods TeachingWindow::methods() const {
    return static_cast<Methods>(std::max(0, m_methods->currentIndex()));
}

void TeachingWindow::setStart(int vertex) {
    m_start->setValue(vertex);
}

const Walkthrough* TeachingWindow::walkthrough(Method method) const {
    const auto& walk = method == Method::Prim ? m_prim : m_kruskal;
    return walk ? &*walk : nullptr;
}

Positions TeachingWindow::positions() const {
    if (m_computed && m_mainLayout->isChecked())
        return m_computed->mainPositions;
    return circlePositions(m_graph.n);
}

std::vector<MethodPanel*> TeachingWindow::shownPanels() const {
    switch (methods()) {
        case Methods::Prim:
            return {m_primPanel};
        case Methods::Kruskal:
            return {m_kruskalPanel};
        case Methods::Both:
            break;
    }
    return {m_primPanel, m_kruskalPanel};
}

const Walkthrough* TeachingWindow::primaryWalk() const {
    return walkthrough(shownPanels().front()->method());
}

void TeachingWindow::rebuild(Keep keep) {
    if (!m_computed)
        return;
    m_graph = teaching::TeachingGraph::fromMatrix(m_computed->n, m_weights);
    if (m_graph.n == 0) {
        // A count of 0 or less computes nothing to explain.
        m_prim.reset();
        m_kruskal.reset();
        m_summary = teaching::Summary();
        m_alternative.reset();
        m_matrix->setMatrix(0, m_weights);
        for (MethodPanel* panel : {m_primPanel, m_kruskalPanel})
            panel->showNotice(
                text("В графе нет вершин: задайте их число в главном окне и нажмите там «Просчитать "
                     "результат»."));
        m_stepper->reset(0);
        m_stepper->setStepText(QString());
        m_summaryText->clear();
        return;
    }
    const Positions at = positions();
    try {
        m_prim = Walkthrough::prim(m_graph, teaching::tracePrim(m_graph, m_start->value()), at);
        m_kruskal = Walkthrough::kruskal(m_graph, teaching::traceKruskal(m_graph), at);
        m_summary = teaching::summarize(m_graph);
        m_alternative = Walkthrough::alternative(m_graph, m_summary, at);
    } catch (const std::exception& failure) {
        // The core refuses only a graph it cannot explain; say so instead of showing stale steps.
        m_prim.reset();
        m_kruskal.reset();
        m_summary = teaching::Summary();
        m_alternative.reset();
        for (MethodPanel* panel : {m_primPanel, m_kruskalPanel})
            panel->showNotice(text("Разбор не удался: ") + QString::fromUtf8(failure.what()));
        m_stepper->reset(0);
        return;
    }
    m_matrix->setMatrix(m_graph.n, m_weights, m_changed);
    m_matrix->setSelectedEdge(m_selected);

    int last = 0;
    for (MethodPanel* panel : shownPanels()) last = std::max(last, walkthrough(panel->method())->last());
    const QSignalBlocker quiet(m_stepper);
    if (keep == Keep::Start) {
        m_stepper->reset(last);
    } else {
        m_stepper->setLast(last);
        if (keep == Keep::End)
            m_stepper->toEnd();
    }
    showPosition();
}

void TeachingWindow::showPosition() {
    if (!m_prim || !m_kruskal)
        return;
    const int position = m_stepper->position();
    const bool alternative = m_showAlternative->isChecked() && m_alternative;
    for (MethodPanel* panel : shownPanels()) {
        const Walkthrough* walk = walkthrough(panel->method());
        panel->show(alternative ? *m_alternative : walk->frame(position));
        panel->canvas()->setSelected(m_selected);
    }
    const Walkthrough* walk = primaryWalk();
    const Frame& frame = alternative ? *m_alternative : walk->frame(position);
    m_matrix->setMarks(frame.tree, frame.current);

    const int last = m_stepper->last();
    QString step = position == 0      ? text("Начало")
                   : position == last ? text("Итог")
                                      : text("Шаг %1 из %2").arg(position).arg(last - 1);
    m_stepper->setStepText(step);
    showSummary();
    showWhatIf();
}

void TeachingWindow::showSummary() {
    const bool atEnd = m_stepper->position() == m_stepper->last();
    QStringList lines;
    for (const std::string& sentence : m_summary.sentences) lines << QString::fromStdString(sentence);
    const QString shown =
        atEnd ? lines.join(QLatin1Char('\n')) : text("Итог появится в конце разбора (клавиша End).");
    if (m_summaryText->toPlainText() != shown)
        m_summaryText->setPlainText(shown);
    m_showAlternative->setVisible(m_alternative.has_value());
    m_showAlternative->setEnabled(atEnd && m_alternative.has_value());
}

void TeachingWindow::selectEdge(std::optional<EdgeKey> edge) {
    m_selected = edge;
    for (MethodPanel* panel : {m_primPanel, m_kruskalPanel}) panel->canvas()->setSelected(edge);
    m_matrix->setSelectedEdge(edge);
    showWhatIf();
}

void TeachingWindow::showWhatIf() {
    m_weight->setEnabled(m_selected.has_value());
    if (!m_selected) {
        m_whatIf->setText(
            text("Выберите ребро на рисунке или в матрице, чтобы узнать, при каком весе оно "
                 "войдёт в остов или выйдет из него."));
        m_whatIfBox->setTitle(text("Что если"));
    } else {
        const EdgeKey key = *m_selected;
        const int32_t weight = m_weights[key.a][key.b];
        m_whatIfBox->setTitle(text("Что если: ребро ") + edgeText(key));
        const bool drawn = std::any_of(m_graph.edges.begin(), m_graph.edges.end(),
                                       [&](const teaching::Edge& e) { return e.a == key.a && e.b == key.b; });
        if (drawn) {
            try {
                m_whatIf->setText(
                    QString::fromStdString(teaching::whatIf(m_graph, {key.a, key.b, weight}).sentence));
            } catch (const std::exception& failure) {
                m_whatIf->setText(QString::fromUtf8(failure.what()));
            }
        } else {
            m_whatIf->setText(
                text("Между вершинами %1 и %2 ребра нет. Задайте вес, чтобы посмотреть, что будет, "
                     "если оно появится.")
                    .arg(key.a)
                    .arg(key.b));
        }
        const QSignalBlocker quiet(m_weight);
        m_weight->setValue(graph::isEdge(weight) ? weight : 0);
    }
    m_reset->setEnabled(!m_changed.empty());
}

void TeachingWindow::tryWeight(int32_t weight) {
    if (!m_computed || !m_selected)
        return;
    const EdgeKey key = *m_selected;
    m_weights[key.a][key.b] = m_weights[key.b][key.a] = weight == 0 ? graph::NoEdge : weight;
    const bool original =
        m_weights[key.a][key.b] == m_computed->weights[key.a][key.b] ||
        (!graph::isEdge(m_weights[key.a][key.b]) && !graph::isEdge(m_computed->weights[key.a][key.b]));
    m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), key), m_changed.end());
    if (!original)
        m_changed.push_back(key);
    rebuild(Keep::End);
}

void TeachingWindow::resetWeights() {
    if (!m_computed)
        return;
    m_weights = m_computed->weights;
    m_changed.clear();
    rebuild(Keep::End);
}

QString TeachingWindow::protocolText() const {
    QStringList lines;
    for (MethodPanel* panel : shownPanels())
        if (const Walkthrough* walk = walkthrough(panel->method())) {
            lines << walk->protocol();
            lines << QString();
        }
    if (!m_summary.sentences.empty()) {
        lines << text("Итог");
        for (const std::string& sentence : m_summary.sentences) lines << QString::fromStdString(sentence);
    }
    return lines.join(QLatin1Char('\n')).trimmed() + QLatin1Char('\n');
}

void TeachingWindow::copyProtocol() {
    QApplication::clipboard()->setText(protocolText());
}

QSize TeachingWindow::pictureSize() const {
    QSize size(0, 0);
    for (MethodPanel* panel : shownPanels()) {
        const QSize canvas = panel->canvas()->size();
        size = QSize(size.width() + canvas.width(), std::max(size.height(), canvas.height()));
    }
    return size.expandedTo(QSize(320, 240));
}

void TeachingWindow::paintPicture(QPainter& painter, const QRectF& area) const {
    const auto panels = shownPanels();
    const double width = area.width() / static_cast<double>(panels.size());
    for (size_t i = 0; i < panels.size(); ++i)
        paintScene(painter, panels[i]->canvas()->markedScene(),
                   QRectF(area.left() + width * static_cast<double>(i), area.top(), width, area.height()));
}

QString TeachingWindow::savePicture(const QString& path) const {
    return savePainting(path, pictureSize(),
                        [this](QPainter& painter, const QRectF& area) { paintPicture(painter, area); });
}

}  // namespace teaching_window
