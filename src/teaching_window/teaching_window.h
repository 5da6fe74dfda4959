// The teaching window, the program's second window: the graph of the main window's last compute
// explained step by step, Prim beside Kruskal, with the reason of each step, the running total,
// the pseudo-code, a read-only matrix, the summary and what-if per edge. It shows a teaching
// session (session/teaching_session.h) and tells it what the student does; it reads the main
// window's graph after each compute and never writes back into it.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "graph/graph_state.h"
#include "scene/walkthrough.h"
#include "session/teaching_session.h"
#include "teaching/graph_view.h"
#include "teaching/summary.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;

namespace teaching_window {

using scene::Method;
using teaching::EdgeKey;
class MatrixView;
class MethodPanel;
class PracticePanel;
class PrintActions;
class Stepper;

class TeachingWindow : public QWidget {
    Q_OBJECT
public:
    explicit TeachingWindow(QWidget* parent = nullptr);
    ~TeachingWindow() override;

    static constexpr QSize PreferredSize{1280, 820};
    // The window's place on a screen with this available area: its preferred size where there is
    // room, never larger than the area and never past its edges.
    static QRect screenRect(const QRect& available);
    // The same for the window's own area inside its frame: the frame included, the window fits.
    static QRect screenRect(const QRect& available, const QMargins& frame);

    session::TeachingSession* session() const { return m_session; }

    // The graph of a successful compute: count, weight matrix and vertex positions. Every what-if
    // weight is dropped and the run starts again at step 0.
    void showComputed(const graph::GraphState& state);
    bool hasGraph() const { return m_session->hasGraph(); }

    void setMethods(session::Methods methods);
    session::Methods methods() const { return m_session->methods(); }
    void setStart(int vertex);
    void selectEdge(std::optional<EdgeKey> edge);
    std::optional<EdgeKey> selectedEdge() const { return m_session->selected(); }
    // Tries another weight for the selected edge (0 takes the edge away); the main window's grid
    // is not touched.
    void tryWeight(int32_t weight);
    void resetWeights();

    // The graph as explained now, what-if weights included.
    const teaching::TeachingGraph& graph() const { return m_session->graph(); }
    const teaching::Summary& summary() const { return m_session->summary(); }
    const scene::Walkthrough* walkthrough(Method method) const;
    // Every step's sentence of the shown methods and the summary, as plain text.
    QString protocolText() const;
    // The pictures of the current step as shown, side by side when both methods are.
    QSize pictureSize() const;
    void paintPicture(QPainter& painter, const QRectF& area) const;
    // Saves the pictures of the current step; the message of a failure, empty on success.
    QString savePicture(const QString& path) const;

    // What the shown graph is, in the row under the controls: a file's or an example's title
    // or a variant's number and parameters, and its note; each line hides when it is empty.
    void setDocumentHeading(const QString& heading, const QString& note);
    QString documentHeading() const;  // empty while there is none
    // The entries of the menu «Примеры», one per title, in order; choosing one emits its index.
    void setExamples(const QStringList& titles);

    Stepper* stepper() const { return m_stepper; }
    MethodPanel* panel(Method method) const { return method == Method::Prim ? m_primPanel : m_kruskalPanel; }
    MatrixView* matrix() const { return m_matrix; }
    PracticePanel* practicePanel() const { return m_practicePanel; }
    PrintActions* printing() const { return m_printing; }

signals:
    void computeRequested();
    void helpRequested();
    // «Открыть…», «Сохранить…», an entry of «Примеры» and «Новое задание…»: the main window
    // opens, saves and makes the graph.
    void openRequested();
    void saveRequested();
    void exampleRequested(int index);
    void newExerciseRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void layOut();
    void connectControls();
    void connectSession();
    QWidget* createDocumentHeader();
    void orderDocumentControls();
    void showMethods();
    void showRun();
    void buildFrames();
    void showPosition();
    void showSummary();
    void showWhatIf();
    void showNotice(const QString& notice);
    void showNothing(const QString& notice);
    void copyProtocol();
    // The stepper's keys: true when the key is one and its step was taken.
    bool stepperKey(const QKeyEvent& key);
    // Whether the key stays with the control that has the focus rather than stepping.
    bool keyStaysWith(const QWidget* focus, const QKeyEvent& key) const;
    void showPracticeMode(bool on);
    void showPractice();
    void showSolution(int steps);
    scene::Positions positions() const;
    std::vector<MethodPanel*> shownPanels() const;
    // Widens the right column to what its matrix asks, as far as the pictures can give.
    void fitColumn();
    // Sizes and moves the window so that it lies inside `available` with a frame of `frame`.
    void placeInside(const QRect& available, const QMargins& frame);
    // The frame the window has or, before it is first shown, is likely to get.
    QMargins expectedFrame() const;

    session::TeachingSession* m_session;
    std::optional<scene::Walkthrough> m_prim;
    std::optional<scene::Walkthrough> m_kruskal;
    std::optional<scene::Frame> m_alternative;

    QComboBox* m_methods;
    QSpinBox* m_start;
    QCheckBox* m_mainLayout;
    QPushButton* m_savePicture;
    QPushButton* m_copyProtocol;
    PrintActions* m_printing;
    QWidget* m_noticeBar;
    QLabel* m_notice;
    QPushButton* m_compute;
    MethodPanel* m_primPanel;
    MethodPanel* m_kruskalPanel;
    MatrixView* m_matrix;
    QGroupBox* m_whatIfBox;
    QLabel* m_whatIf;
    QSpinBox* m_weight;
    QPushButton* m_reset;
    QGroupBox* m_summaryBox;
    QPlainTextEdit* m_summaryText;
    QPushButton* m_showAlternative;
    Stepper* m_stepper;
    PracticePanel* m_practicePanel;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_examples = nullptr;
    QPushButton* m_newExercise = nullptr;
    QWidget* m_header = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_documentNote = nullptr;
    QSplitter* m_splitter = nullptr;
    QWidget* m_column = nullptr;
};

}  // namespace teaching_window
