// TForm1, the program's one window: the weight and result grids, the vertex count, the two
// graph pictures, the compute button and the help. Its handlers carry the program's steps;
// a step that has no control of its own is run by clicking its step button.
#pragma once

#include <QScrollArea>
#include <QStringList>
#include <memory>
#include <optional>

#include "documents/graph_document.h"
#include "drawing/canvas.h"
#include "drawing/layout.h"
#include "graph/graph_state.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class HelpHolder;
class PictureBox;
class StepButton;
class StringGrid;
class Timer;
}  // namespace platform

namespace help {
class HelpPicture;
}

namespace teaching_window {
class TeachingWindow;
}

namespace ui {

class WrappingCheckBox;

class TForm1 : public QScrollArea {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, in the window's declaration order.
    platform::StepButton* SpeedButton1;
    platform::StepButton* SpeedButton2;
    platform::StringGrid* sg;
    platform::StepButton* SpeedButton3;
    platform::StringGrid* sr;
    platform::StepButton* SpeedButton4;
    platform::StepButton* SpeedButton5;
    QLineEdit* Edit1;
    QLabel* Label1;
    QToolButton* SpeedButton6;
    platform::StepButton* SpeedButton7;
    platform::PictureBox* Image1;
    platform::PictureBox* Image2;
    QLabel* Label2;
    QLabel* Label3;
    platform::StepButton* SpeedButton8;
    WrappingCheckBox* CheckBox1;
    QPushButton* Button1;
    platform::Timer* Timer2;
    help::HelpPicture* Image3;
    platform::HelpHolder* OleContainer1;
    // Beyond the original window: the button that opens the teaching window.
    QPushButton* Button2;

    // The handlers, each with what it does; a step button's handler runs when it is clicked.
    // Save step: mirrors the weight grid and writes every weight to the exchange file.
    void SpeedButton1Click();
    // Load step: reads the weights back into the weight grid and WeightMatrix.
    void SpeedButton2Click();
    // Creation: count 4, the outer size, the first place, the grid set-up, cleared pictures,
    // and the count in its box.
    void FormCreate();
    // Growth step: Prim's tree from vertex 1 into TreeMatrix, then the result-grid fill.
    void SpeedButton3Click();
    // Result-grid fill: shows TreeMatrix in the result grid, "-" for no tree edge.
    void SpeedButton4Click();
    // Drawing step: the random layout if ticked, then both pictures cleared and drawn.
    void SpeedButton5Click();
    // OK button: takes the typed vertex count (asking again above 10), sets up the grids and
    // fills the weight cells with "-".
    void SpeedButton6Click();
    // Grid set-up: sizes both grids, numbers their fixed cells and clears TreeMatrix.
    void SpeedButton7Click();
    // Random layout: new random positions for vertices 1 to NodeCount.
    void SpeedButton8Click();
    // A press on the source picture: places the next vertex there with a blue dot (ten at most).
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // A click on the tree picture: clears both pictures.
    void Image2Click();
    // Compute button: arms Timer2; the compute itself runs on its tick.
    void Button1Click();
    // The compute's tick: save, load, growth and drawing; disarms itself, also on a failure, and
    // hands a finished compute to the teaching window.
    void Timer2Timer();
    // A click on the help picture: opens the help through the help holder.
    void Image3Click();
    // First activation: fills the weight cells with "-".
    void FormActivate();

    // The program-wide graph state and layout generator that the handlers share.
    graph::GraphState& graphState() { return m_state; }
    const drawing::LayoutGenerator& layoutGenerator() const { return m_layout; }

    // The folder of the exchange file: the executable's folder unless a test chooses another.
    QString exchangeDirectory() const { return m_exchangeDirectory; }
    void setExchangeDirectory(const QString& directory) { m_exchangeDirectory = directory; }

    // The content's extent: the window scrolls when its client area is smaller.
    static constexpr QSize ContentSize{934, 641};

    // The teaching window, made on first opening; it shows the graph of the last successful
    // compute and follows every later one. Opening it again brings it to the front.
    void openTeachingWindow();
    teaching_window::TeachingWindow* teachingWindow() const { return m_teaching.get(); }

    // Graph files, without a visible control: Ctrl+O, Ctrl+S, Ctrl+Shift+S and a dropped file.
    // Opening asks first when the weight grid changed since the last compute or opening, then
    // sets the count through the OK button's handler, the cells, the vertices by presses on the
    // source picture when the file has positions (random placement unticked), and presses the
    // compute button. A file that does not read throws documents::FileError and changes nothing.
    void openGraphFile(const QString& path);
    // The same for a document that comes from no file (an example, a variant); false when the
    // user kept the grid.
    bool openDocument(const documents::GraphDocument& document);
    // Writes the weight grid (the half right of the diagonal, as the compute reads it) to the
    // file: throws EConvertError for a cell that is no weight, documents::FileError when the
    // file cannot be written (then the old file stays as it was).
    void saveGraphFile(const QString& path);
    // Ctrl+O: asks for a file and opens it. Ctrl+S: saves to the file last opened or saved, or
    // asks for a name. Ctrl+Shift+S: always asks.
    void openGraphFileInteractively();
    void saveGraphFileInteractively();
    void saveGraphFileAs();
    // What the last opened or saved graph was: its title, note and variant (empty before any).
    const documents::GraphDocument& document() const { return m_document; }
    QString documentPath() const { return m_documentPath; }

signals:
    // After a graph was opened or saved: document() and documentPath() tell which.
    void documentChanged();

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createControls();
    void placeControls();
    void setTabOrderAndNames();
    void connectHandlers();
    void applyWindowStyle();
    void clearPictures();
    void fillWeightCellsWithDash();
    void createTeachingEntry();
    void showPictureMenu(const QPoint& at);
    void followCompute();
    void createDocumentEntry();
    QStringList weightGridTexts() const;
    void rememberWeightGrid();
    bool weightGridChanged() const;
    bool mayReplaceWeightGrid();
    void applyDocument(const documents::GraphDocument& document, const QString& path);
    documents::GraphDocument documentFromWeightGrid() const;
    QString chooseGraphFile(bool forSaving);
    QWidget* dialogParent();
    void connectTeachingDocuments();
    void showDocumentInTeaching();
    void followDocument();
    void openExample(int index);
    void openNewExercise();

    QWidget* m_content;
    graph::GraphState m_state;
    drawing::LayoutGenerator m_layout;
    std::unique_ptr<drawing::Canvas> m_sourceCanvas;
    std::unique_ptr<drawing::Canvas> m_treeCanvas;
    QString m_exchangeDirectory;
    bool m_shownOnce = false;
    bool m_activatedOnce = false;
    std::optional<graph::GraphState> m_computed;
    std::unique_ptr<teaching_window::TeachingWindow> m_teaching;
    std::optional<QStringList> m_gridAtComputeOrOpen;  // count and weight cells then
    documents::GraphDocument m_document;
    QString m_documentPath;
    documents::VariantInfo m_lastExercise;  // what «Новое задание…» starts with
};

// The program's one window, set as soon as the window starts being built.
extern TForm1* Form1;

}  // namespace ui
