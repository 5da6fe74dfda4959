// The teaching window's states through its controls: the stepper's buttons at the start, in the
// middle, at the end and with nothing to step through, its play interval at both ends of the
// speed scale, a diagonal cell of the matrix, the marks a picture keeps from step to step, and the
// export of both pictures side by side with the suffix of the chosen type.
#include <sys/resource.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>

#include "modal_answer.h"
#include "modal_watchdog.h"
#include "window_fixture.h"

namespace {

using teaching_window::Method;
using namespace twtest;

// The order matches the enabled[] columns of the button table below, which is read by the same
// index. Each string is an object name to look up, so a renamed button has to be renamed here too.
const char* const StepperButtons[] = {"toStart", "back", "step", "play", "toEnd"};

// 1–2 (1), 2–3 (2), 3–4 (3) and every other pair at 9: Prim from 1 walks the path, and each vertex
// that joins makes its edges at 9 into the tree useless.
graph::GraphState pathInComplete() {
    // Each triple is two vertices and a weight. All six pairs of the four vertices are present, so
    // every vertex outside the tree always has an edge into it.
    return graphOf(4, {{1, 2, 1}, {2, 3, 2}, {3, 4, 3}, {1, 3, 9}, {1, 4, 9}, {2, 4, 9}});
}

class WindowStates : public WindowFixture {
protected:
    // findChild gives null for an unknown name and the callers dereference the result at once, so
    // a missing button crashes the test instead of failing a check.
    QPushButton* button(const char* name) const { return window->stepper()->findChild<QPushButton*>(name); }
    QSlider* speed() const { return window->stepper()->findChild<QSlider*>("speed"); }
    QSpinBox* weight() const { return window->findChild<QSpinBox*>("weight"); }
    // Index 1 is used before reading Kruskal's picture, index 2 before exporting both pictures
    // side by side.
    void showMethods(int index) const { window->findChild<QComboBox*>("methods")->setCurrentIndex(index); }
    // The one timer of the window that runs while it plays.
    QTimer* runningTimer() const {
        QTimer* found = nullptr;
        int running = 0;
        for (QTimer* timer : window->findChildren<QTimer*>())
            if (timer->isActive()) {
                found = timer;
                ++running;
            }
        // A non-fatal check, because ASSERT macros cannot be used in a function that returns a
        // value. With no active timer the result is null, so the caller tests it before use.
        EXPECT_EQ(running, 1) << "one running timer while playing";
        return found;
    }
    void clickCell(int row, int column) {
        auto* view = window->findChild<QTableView*>("matrix");
        // Row and column count from 0 while vertices count from 1: clickCell(1, 0) hits the cell
        // of vertices 2 and 1. visualRect is in viewport coordinates, so the click goes to the
        // viewport and not to the view.
        const QRect cell = view->visualRect(view->model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
};

TEST_F(WindowStates, TheFiveStepperButtonsAtTheStartInTheMiddleAndAtTheEnd) {
    struct Row {
        const char* name;
        int position;
        bool enabled[5];  // toStart, back, step, play, toEnd
    };
    window->showComputed(triangle());
    // The rows below rely on this: 3 is the end and 2 the last position from which a step forward
    // is possible.
    ASSERT_EQ(window->stepper()->last(), 3);
    // Play stays enabled at the end, where step and toEnd are not. At the start only the two
    // backward buttons are off.
    const Row rows[] = {
        {"start", 0, {false, false, true, true, true}},
        {"middle", 1, {true, true, true, true, true}},
        {"lastStep", 2, {true, true, true, true, true}},
        {"end", 3, {true, true, false, true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->stepper()->setPosition(row.position);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(button(StepperButtons[i])->isEnabled(), row.enabled[i]) << StepperButtons[i];
    }
}

// Two different empty states are checked, before any graph was computed and after computing one
// with no vertices. The second shows that a compute alone does not enable the buttons.
TEST_F(WindowStates, WithNothingToStepThroughNoStepperButtonWorks) {
    for (const char* name : StepperButtons) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(button(name)->isEnabled()) << "before any compute";
    }
    // After a compute of a graph without vertices the run has no step at all.
    window->showComputed(graphOf(0, {}));
    for (const char* name : StepperButtons) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(button(name)->isEnabled()) << "a graph without vertices";
    }
    // A disabled button ignores the mouse, so this press must not start playing.
    QTest::mouseClick(button("play"), Qt::LeftButton);
    EXPECT_FALSE(window->stepper()->isPlaying());
}

TEST_F(WindowStates, PlayWaitsThreeSecondsAtTheSlowestSpeedAndAThirdOfASecondAtTheFastest) {
    window->showComputed(triangle());
    speed()->setValue(speed()->minimum());
    EXPECT_EQ(speed()->minimum(), 1);
    EXPECT_EQ(speed()->maximum(), 10);
    QTest::mouseClick(button("play"), Qt::LeftButton);
    ASSERT_TRUE(window->stepper()->isPlaying());
    // The pointer is kept for the whole test, so the later checks also require a speed change to
    // adjust this timer rather than start another one.
    QTimer* timer = runningTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 3000);
    // A new speed while playing changes the running interval at once.
    speed()->setValue(speed()->maximum());
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_TRUE(timer->isActive());
    speed()->setValue(5);
    // The three expected values lie on one straight line, 300 ms less for each speed step: 3000 -
    // 4 * 300 = 1800 at speed 5, and 3000 - 9 * 300 = 300 at speed 10.
    EXPECT_EQ(timer->interval(), 1800);
    QTest::mouseClick(button("play"), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    // Pressing play takes no step by itself. The position would move only after a full interval,
    // and the test stops playing without waiting for one.
    EXPECT_EQ(position(), 0) << "no step was waited for";
}

TEST_F(WindowStates, ADiagonalCellOfTheMatrixPicksNoEdge) {
    window->showComputed(triangle());
    clickCell(1, 1);
    EXPECT_FALSE(window->selectedEdge().has_value());
    EXPECT_FALSE(weight()->isEnabled());
    clickCell(1, 0);
    ASSERT_TRUE(window->selectedEdge().has_value());
    // The cell lies below the diagonal, in row 2 and column 1, yet the key has the smaller vertex
    // first.
    EXPECT_EQ(*window->selectedEdge(), (EdgeKey{1, 2}));
    EXPECT_TRUE(weight()->isEnabled());
    EXPECT_EQ(weight()->value(), 1);
    // From a picked edge, the diagonal drops the pick.
    clickCell(2, 2);
    EXPECT_FALSE(window->selectedEdge().has_value());
    EXPECT_FALSE(weight()->isEnabled());
    EXPECT_EQ(
        window->findChild<QLabel*>("whatIf")->text(),
        QString::fromUtf8("Выберите ребро на рисунке или в матрице, чтобы узнать, при каком весе оно войдёт "
                          "в остов или выйдет из него."));
    // Picking the edge and dropping the pick must leave its weight in the graph as it was.
    EXPECT_EQ(window->graph().weights[1][2], 1) << "nothing tried";
}

TEST_F(WindowStates, AnEdgeMadeUselessByPrimStaysMarkedAtEveryLaterStep) {
    window->showComputed(pathInComplete());
    ASSERT_EQ(window->stepper()->last(), 4);
    struct Row {
        int position;
        EdgeRole e13, e14, e24;
    };
    // Step k brings in vertex k + 1, and Crossing is judged from the tree before that join. At
    // step 1 the tree is {1}, so 2–4 has both ends outside and is plain. At step 2 it is {1, 2},
    // so 2–4 crosses, while 1–3 is already rejected because 3 is joining.
    const Row rows[] = {
        {1, EdgeRole::Crossing, EdgeRole::Crossing, EdgeRole::Plain},
        {2, EdgeRole::Rejected, EdgeRole::Crossing, EdgeRole::Crossing},  // 3 joins: 1–3 useless
        {3, EdgeRole::Rejected, EdgeRole::Rejected, EdgeRole::Rejected},  // 4 joins: 1–4, 2–4 too
        {4, EdgeRole::Rejected, EdgeRole::Rejected, EdgeRole::Rejected},
    };
    for (int pass = 0; pass < 2; ++pass)
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "step " << row.position << (pass ? ", stepping back" : ""));
            // The first pass walks forward through the steps. The second jumps to the last step
            // before each row, so the same marks must come out when the position is reached from
            // behind.
            window->stepper()->setPosition(pass ? 4 : row.position);
            window->stepper()->setPosition(row.position);
            EXPECT_EQ(roleOf(1, 3), row.e13);
            EXPECT_EQ(roleOf(1, 4), row.e14);
            EXPECT_EQ(roleOf(2, 4), row.e24);
            QApplication::processEvents();
            // The limit is per colour channel, out of 255: rounding fits within it, while an edge
            // still drawn in its former role would not.
            EXPECT_LE(differenceFromItsDrawing(canvas()), 2) << "the picture shows it";
        }
}

TEST_F(WindowStates, KruskalsMergedPartKeepsTheColourOfTheLargerPart) {
    struct Run {
        const char* name;
        graph::GraphState graph;
        int mergeStep;  // the step whose edge joins the two parts
        int larger;     // a vertex of the larger part before it
        int smaller;    // a vertex of the smaller part
    };
    // Edges are taken by weight, 1 to 4, so the fourth one joins the two parts in both runs.
    // Together the runs rule out simply keeping the colour of the part that grew first: in the
    // second run that is {1, 2}, and the colour of {3, 4, 5} must win.
    const Run runs[] = {
        // {1, 2, 3} grows first, then {4, 5}; 3–4 joins them.
        {"largerPartFirst", graphOf(5, {{1, 2, 1}, {2, 3, 2}, {4, 5, 3}, {3, 4, 4}}), 4, 1, 5},
        // {1, 2} first, then {3, 4, 5}; 2–3 joins them: the later part is the larger one.
        {"largerPartLater", graphOf(5, {{1, 2, 1}, {3, 4, 2}, {4, 5, 3}, {2, 3, 4}}), 4, 3, 1},
    };
    showMethods(1);
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        window->showComputed(run.graph);
        // Chosen again after the compute, so that the check does not depend on the compute keeping
        // the choice.
        showMethods(1);
        const auto colour = [&](int v) { return scene(Method::Kruskal).vertices.at(v - 1).component; };
        // One step before the merge all five vertices already belong to one of the two parts, so
        // both colours are real ones and must differ. Otherwise the comparison after the merge
        // would prove nothing.
        window->stepper()->setPosition(run.mergeStep - 1);
        const int largerColour = colour(run.larger);
        const int smallerColour = colour(run.smaller);
        ASSERT_GE(largerColour, 0);
        ASSERT_GE(smallerColour, 0);
        ASSERT_NE(largerColour, smallerColour) << "two parts, two colours";
        window->stepper()->setPosition(run.mergeStep);
        for (int v = 1; v <= 5; ++v) {
            EXPECT_EQ(colour(v), largerColour) << "vertex " << v;
            EXPECT_EQ(roleOf(v, Method::Kruskal), VertexRole::Component) << "vertex " << v;
        }
        QApplication::processEvents();
        EXPECT_LE(differenceFromItsDrawing(canvas(Method::Kruskal)), 2) << "the picture shows it";
    }
}

// Each test has a temporary folder of its own, removed with the fixture, so the listings below see
// only the files that test wrote.
class Export : public WindowStates {
protected:
    // Saves through the window's own button and its file dialog.
    QString saveThroughTheDialog(const QString& typed, const QString& filter) {
        // The answerer has to exist before the click, because the dialog opens and is answered
        // within it.
        testsupport::ModalAnswerer answer(
            [&](QWidget* dialog) { testsupport::saveAs(dialog, typed, filter); }, 1);
        QTest::mouseClick(window->findChild<QPushButton*>("savePicture"), Qt::LeftButton);
        EXPECT_EQ(answer.answered(), 1);
        // This is the name as typed. When it has no suffix the file on disk is called something
        // else, and the caller must look for that name.
        return typed;
    }
    QTemporaryDir folder;
};

const char* const PngFilter = "Рисунок PNG (*.png)";
const char* const SvgFilter = "Рисунок SVG (*.svg)";

TEST_F(Export, BothMethodsSideBySideEachHalfItsOwnPanelsDrawing) {
    // Prim takes 1–2 first, Kruskal 2–3: the two pictures differ at step 1.
    window->showComputed(graphOf(3, {{1, 2, 5}, {2, 3, 1}}));
    showMethods(2);
    window->stepper()->setPosition(1);
    QApplication::processEvents();
    const QSize prim = canvas(Method::Prim)->size(), kruskal = canvas(Method::Kruskal)->size();
    const QString path = folder.filePath("both.png");
    saveThroughTheDialog(path, QString::fromUtf8(PngFilter));
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    // Two canvases of 600 x 500 and 580 x 500 would give 1180 x 500 here and 2360 x 1000 pixels in
    // the file.
    const QSize size(prim.width() + kruskal.width(), std::max(prim.height(), kruskal.height()));
    ASSERT_EQ(saved.size(), size * 2) << "both pictures, at twice the pixels";
    EXPECT_EQ(saved.pixel(0, 0), qRgba(255, 255, 255, 255)) << "an opaque white corner";
    EXPECT_EQ(saved.pixel(saved.width() - 1, saved.height() - 1), qRgba(255, 255, 255, 255));

    // QImage comparison also looks at the format, so the saved picture is brought to the format of
    // the drawings below.
    saved = saved.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The halves are equal even if the canvases differ in width: 600 and 580 give 590 each. An odd
    // total is no trouble, since 1181 / 2 = 590.5 becomes a whole 1181 pixels once doubled.
    const double half = size.width() / 2.0;
    const struct {
        const char* name;
        Method method;
        QRectF place;
    } halves[] = {{"Prim on the left", Method::Prim, QRectF(0, 0, half, size.height())},
                  {"Kruskal on the right", Method::Kruskal, QRectF(half, 0, half, size.height())}};
    for (const auto& h : halves) {
        SCOPED_TRACE(h.name);
        QImage drawn(size * 2, QImage::Format_ARGB32_Premultiplied);
        // With this ratio the painter works in the window's units, so h.place needs no scaling
        // here, but the copy in pixels does.
        drawn.setDevicePixelRatio(2);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            scene::paintScene(painter, canvas(h.method)->markedScene(), h.place);
        }
        const QRect pixels((h.place.topLeft() * 2).toPoint(), (h.place.size() * 2).toSize());
        const QImage savedHalf = saved.copy(pixels);
        const QImage drawnHalf = drawn.copy(pixels);
        EXPECT_EQ(savedHalf, drawnHalf);
        // And not the other method's picture in its place.
        const Method other = h.method == Method::Prim ? Method::Kruskal : Method::Prim;
        QImage wrong(size * 2, QImage::Format_ARGB32_Premultiplied);
        wrong.setDevicePixelRatio(2);
        wrong.fill(Qt::white);
        {
            QPainter painter(&wrong);
            scene::paintScene(painter, canvas(other)->markedScene(), h.place);
        }
        // Without this the equality above could hold for swapped halves too, if the two methods'
        // pictures happened to look alike.
        EXPECT_NE(savedHalf, wrong.copy(pixels));
    }
}

TEST_F(Export, ANameWithoutSuffixGetsTheSuffixOfTheChosenType) {
    window->showComputed(triangle());
    const struct {
        const char* filter;
        const char* typed;
        const char* written;
    } rows[] = {
        {PngFilter, "png-chosen", "png-chosen.png"},
        {SvgFilter, "svg-chosen", "svg-chosen.svg"},
        {SvgFilter, "kept.png", "kept.png"},  // a suffix typed stays, whatever the type
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        saveThroughTheDialog(folder.filePath(row.typed), QString::fromUtf8(row.filter));
        EXPECT_TRUE(QFile::exists(folder.filePath(row.written)));
    }
    // The whole listing is compared, so a stray file such as a bare "png-chosen" fails the test as
    // well. entryList sorts by name, hence the alphabetical order of the expected list.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"kept.png", "png-chosen.png", "svg-chosen.svg"}))
        << "no file without its suffix";
    EXPECT_FALSE(QImage(folder.filePath("png-chosen.png")).isNull());
    EXPECT_TRUE(QSvgRenderer(folder.filePath("svg-chosen.svg")).isValid());
    EXPECT_FALSE(QImage(folder.filePath("kept.png")).isNull()) << "a PNG picture, by its suffix";
}

TEST_F(Export, AWriteStoppedByTheFileSizeLimitIsReportedAndLeavesNoFile) {
    window->showComputed(triangle());
    const QString path = folder.filePath("too-large.png");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Past the limit a write fails with EFBIG instead of the process getting SIGXFSZ.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // back afterwards without special rights.
    small.rlim_cur = 2000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString report;
    testsupport::ModalAnswerer answer(
        [&](QWidget* dialog) {
            // One handler answers both dialogs: the file dialog comes first, and the message about
            // the failed write is read before it is closed.
            if (qobject_cast<QFileDialog*>(dialog)) {
                testsupport::saveAs(dialog, path, QString::fromUtf8(PngFilter));
                return;
            }
            report = testsupport::describeDialog(dialog);
            testsupport::acceptDialog(dialog);
        },
        2);
    QTest::mouseClick(window->findChild<QPushButton*>("savePicture"), Qt::LeftButton);
    // The limit holds for the whole process, so it is lifted right after the click, before any
    // check can end the test. The signal's handling comes back second; in the other order a write
    // in between could still kill the process.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(answer.answered(), 2) << "the file dialog and the report";
    // Only the beginning of the message is compared, since the cause follows it.
    EXPECT_TRUE(report.contains(QString::fromUtf8("Не удалось сохранить рисунок в файл «%1»").arg(path)))
        << report.toStdString();
    // Hidden files are listed too, so a partly written temporary file with a leading dot would
    // also be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << "nothing left";
}

}  // namespace
