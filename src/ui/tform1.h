// TForm1, the program's one window: the weight and result grids, the vertex count, the two
// graph pictures, the compute button and the help. Its handlers carry the program's steps;
// a step that has no control of its own is run by clicking its step button.
#pragma once

#include <QScrollArea>
#include <memory>
#include <optional>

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

    // The handlers.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void FormCreate();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image2Click();
    void Button1Click();
    void Timer2Timer();
    void Image3Click();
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

protected:
    bool event(QEvent* event) override;

private:
    void createControls();
    void placeControls();
    void setTabOrderAndNames();
    void connectHandlers();
    void applyWindowStyle();
    void clearPictures();
    void fillWeightCellsWithDash();
    void createTeachingEntry();
    void showPictureMenu(platform::PictureBox* picture, const QPoint& at);
    void followCompute();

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
};

// The program's one window, set as soon as the window starts being built.
extern TForm1* Form1;

}  // namespace ui
