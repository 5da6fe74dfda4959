// The compute command end to end: weights typed into the real grid, the real button pressed,
// then the mirrored grid, the exchange file's bytes, the result grid and the pictures.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "drawing/layout.h"
#include "form_fixture.h"
#include "modal_answer.h"
#include "platform/picture_box.h"
#include "platform/step_button.h"
#include "reconnect.h"

namespace {

using testsupport::ModalAnswerer;
using uitest::FormFixture;
using uitest::records;

constexpr int32_t D = graph::NoEdge;
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb White = qRgb(255, 255, 255);

QRgb pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000;
}

// How many random layouts the window has drawn, read off its generator's position in the stream.
int layoutsDrawn(const ui::TForm1& form, int vertices) {
    drawing::LayoutGenerator fresh;
    for (int layouts = 0; layouts < 50; ++layouts) {
        if (fresh.LayoutSeed == form.layoutGenerator().LayoutSeed)
            return layouts;
        for (int k = 0; k < 2 * vertices; ++k) fresh.RandomBelow(470);
    }
    return -1;
}

class ComputeTest : public FormFixture {
protected:
    // Weights above the diagonal in their typed forms, one below it that the mirror replaces.
    void typeExampleWeights() {
        typeIntoCell(form->sg, 2, 1, "3");
        typeIntoCell(form->sg, 3, 1, "$A");
        typeIntoCell(form->sg, 4, 3, "007");
        typeIntoCell(form->sg, 4, 1, "200");
        typeIntoCell(form->sg, 1, 2, "junk");
    }
};

TEST_F(ComputeTest, OnePressSavesLoadsGrowsAndDraws) {
    typeExampleWeights();
    compute();

    EXPECT_EQ(cells(form->sg, 4), QStringList({"-", "3", "10", "200", "3", "-", "-", "-", "10", "-", "-", "7",
                                               "200", "-", "7", "-"}));
    EXPECT_EQ(exchangeBytes(), records({D, 3, 10, 200, 3, D, D, D, 10, D, D, 7, 200, D, 7, D}));
    EXPECT_EQ(form->graphState().WeightMatrix[4][1], 200);
    EXPECT_EQ(cells(form->sr, 4), QStringList({"-", "3", "10", "-", "3", "-", "-", "-", "10", "-", "-", "7",
                                               "-", "-", "7", "-"}));

    // The first layout of a run puts the four squares here, in both pictures.
    const QPoint corners[] = {{0, 7}, {404, 46}, {128, 154}, {149, 37}};
    for (const QImage& picture : {form->Image1->bitmap(), form->Image2->bitmap()})
        for (const QPoint& corner : corners) {
            SCOPED_TRACE(QString("%1,%2").arg(corner.x()).arg(corner.y()).toStdString());
            EXPECT_EQ(pixel(picture, corner.x(), corner.y()), Blue);
            EXPECT_EQ(pixel(picture, corner.x() + 14, corner.y() + 14), Blue);
            EXPECT_EQ(pixel(picture, corner.x() + 2, corner.y() + 12), Lime);
            EXPECT_EQ(pixel(picture, corner.x() + 15, corner.y() + 15), White);
        }
    // The edge 1-4 of weight 200 is drawn in the given graph only; its line passes (30, 19).
    EXPECT_EQ(pixel(form->Image1->bitmap(), 30, 19), Blue);
    EXPECT_EQ(pixel(form->Image2->bitmap(), 30, 19), White);
    EXPECT_FALSE(form->Timer2->enabled());
}

TEST_F(ComputeTest, ExchangeFileLivesBesideTheExecutableByDefault) {
    // Started from another folder: the file must still land beside the executable.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    struct WorkingFolder {
        QString before = QDir::currentPath();
        ~WorkingFolder() { QDir::setCurrent(before); }
    } restoreWorkingFolder;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString besideExecutable = QDir(QCoreApplication::applicationDirPath()).filePath("in.krs");
    QFile::remove(besideExecutable);
    form.reset();
    form = std::make_unique<ui::TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->sg->cells(1, 1) == "-"; }));
    typeIntoCell(form->sg, 2, 1, "6");
    compute();

    QFile written(besideExecutable);
    EXPECT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), records({D, 6, D, D, 6, D, D, D, D, D, D, D, D, D, D, D}));
    EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath("in.krs"))) << "nothing in the working folder";
    written.remove();
}

TEST_F(ComputeTest, BadCellIsReportedOnceAndStopsTheSequenceUntilCorrected) {
    typeIntoCell(form->sg, 2, 1, "4");
    typeIntoCell(form->sg, 3, 1, "abc");
    {
        ModalAnswerer answerer(testsupport::acceptDialog, 2);
        computeUntilReported(answerer);
        ASSERT_EQ(answerer.answered(), 1);
        EXPECT_EQ(answerer.texts().value(0), "'abc' is not a valid integer value.");
    }
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(form->sg->cells(1, 2), "4");
    EXPECT_EQ(form->sg->cells(1, 3), "abc");
    EXPECT_EQ(exchangeBytes(), records({D, 4})) << "the records before the failing cell";
    EXPECT_EQ(cells(form->sr, 4), QStringList(16, "")) << "no growth";
    EXPECT_EQ(form->graphState().WeightMatrix[1][1], 0) << "no load";
    EXPECT_EQ(layoutsDrawn(*form, 4), 0) << "no drawing";

    typeIntoCell(form->sg, 3, 1, "5");
    compute();
    EXPECT_EQ(exchangeBytes().size(), 64);
    EXPECT_EQ(form->sr->cells(1, 3), "5");
    EXPECT_EQ(layoutsDrawn(*form, 4), 1);
}

TEST_F(ComputeTest, FileFailureIsReportedOnceAndTheNextComputeWorksAgain) {
    ASSERT_TRUE(QDir(folder()).mkdir("in.krs"));
    {
        ModalAnswerer answerer(testsupport::acceptDialog, 2);
        computeUntilReported(answerer);
        ASSERT_EQ(answerer.answered(), 1);
        EXPECT_EQ(answerer.texts().value(0), "File access denied.");
    }
    ASSERT_TRUE(QDir(folder()).rmdir("in.krs"));
    compute();
    EXPECT_EQ(exchangeBytes(), records({D, D, D, D, D, D, D, D, D, D, D, D, D, D, D, D}));
}

TEST_F(ComputeTest, PressesWithinOneIntervalRunOnceAnIntervalAfterTheFirst) {
    // A press every 20 ms until the sequence runs: a timer that restarted its interval on each
    // press would never tick while they come.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        if (QTest::qWaitFor([this] { return layoutsDrawn(*form, 4) > 0; }, 20))
            break;
    }
    const qint64 ranAfter = clock.elapsed();
    EXPECT_EQ(layoutsDrawn(*form, 4), 1) << "one run while the presses kept coming";
    EXPECT_GE(ranAfter, 100) << "not before the interval";
    EXPECT_FALSE(form->Timer2->enabled());
}

TEST_F(ComputeTest, PressDuringARunRunsOnceMore) {
    int runs = 0;
    testsupport::reconnect(form->SpeedButton5, &platform::StepButton::clicked, [&] {
        // The user presses the button while the sequence runs: the press waits in the queue.
        if (runs++ == 0) {
            const QPointF centre = form->Button1->rect().center();
            const QPointF global = form->Button1->mapToGlobal(centre);
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    form->Button1,
                    new QMouseEvent(type, centre, global, Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                    Qt::NoModifier));
        }
        form->SpeedButton5Click();
    });
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 2 && !form->Timer2->enabled(); }, 3000));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(layoutsDrawn(*form, 4), 2);
    EXPECT_FALSE(form->Timer2->enabled());
}

TEST_F(ComputeTest, KeyboardPressesTheFocusedButton) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        form->Button1->setFocus();
        const int before = layoutsDrawn(*form, 4);
        QTest::keyClick(form->Button1, key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return layoutsDrawn(*form, 4) == before + 1; }, 2000)) << key;
    }
}

TEST_F(ComputeTest, WeightStillBeingEditedCounts) {
    form->sg->setFocus();
    form->sg->setCurrentIndex(form->sg->model()->index(0, 1));  // cell (2, 1)
    QTest::keyClicks(form->sg, "6");                            // no Enter: the editor is still open
    form->Button1->click();                                     // a press that leaves the focus where it is
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->Timer2->enabled(); }, 2000));
    EXPECT_EQ(form->sg->cells(1, 2), "6");
    EXPECT_EQ(form->sr->cells(2, 1), "6");
}

}  // namespace
