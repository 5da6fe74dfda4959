// The count box and its OK button, the input box for counts above ten, the grid set-up and
// the result-grid fill.
#include <gtest/gtest-spi.h>

#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include "form_fixture.h"
#include "modal_answer.h"
#include "platform/picture_box.h"
#include "platform/step_button.h"

namespace {

using testsupport::ModalAnswerer;
using uitest::FormFixture;

// Answers an input box by typing the text and pressing Enter, or by Esc for a null text.
std::function<void(QWidget*)> answerInputBox(const char* text) {
    // The returned function keeps the pointer, not a copy of the text, so the text must outlive
    // it; the string literals used here do.
    return [text](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        // A message box has no text to type and is simply accepted, whatever the text is. This
        // lets the same function answer the report that follows a cancelled input box.
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            testsupport::acceptDialog(box);
            return;
        }
        if (text == nullptr) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// One text typed into the count box and what must become of it.
struct CountRow {
    const char* name;
    const char* typed;
    int32_t count;  // the count taken, or -99 when refused
};

// The refused rows sit next to accepted ones: blanks may lead but not trail, and 2147483648 is one
// more than a signed 32-bit integer holds. Ten is the largest count taken without the input box.
const CountRow countRows[] = {
    {"plain", "6", 6},
    {"leadingBlanks", "  3", 3},
    {"plusSign", "+2", 2},
    {"hex", "$A", 10},
    {"one", "1", 1},
    {"tenTakenDirectly", "10", 10},
    {"trailingBlank", "3 ", -99},
    {"letters", "abc", -99},
    {"empty", "", -99},
    {"outOfRange", "2147483648", -99},
    {"cyrillic", "пять", -99},
};

TEST_F(FormFixture, CountBoxTakesIntegersAndRefusesEverythingElse) {
    for (const CountRow& row : countRows) {
        SCOPED_TRACE(row.name);
        // A fresh form for each row, so that a refused text is checked against the initial count
        // of 4 and not against the row before.
        restart();
        typeCount(QString::fromUtf8(row.typed));
        ModalAnswerer answerer(testsupport::acceptDialog);
        QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
        if (row.count == -99) {
            ASSERT_EQ(answerer.answered(), 1);
            // The report quotes the text untouched, with its blanks: "3 " gives '3 ' is not a
            // valid integer value.
            EXPECT_EQ(
                answerer.texts().value(0),
                QString::fromUtf8("'%1' is not a valid integer value.").arg(QString::fromUtf8(row.typed)));
            EXPECT_EQ(form->graphState().NodeCount, 4);
            EXPECT_EQ(form->sg->colCount(), 5);
        } else {
            EXPECT_EQ(answerer.answered(), 0) << "no dialog for a count up to ten";
            EXPECT_EQ(form->graphState().NodeCount, row.count);
            // One column more than the count, for the headers: a count of 6 gives 7 columns and 36
            // weight cells.
            EXPECT_EQ(form->sg->colCount(), row.count + 1);
            EXPECT_EQ(form->sr->rowCount(), row.count + 1);
            EXPECT_EQ(cells(form->sg, row.count), QStringList(row.count * row.count, "-"));
        }
        EXPECT_EQ(form->Edit1->text(), QString::fromUtf8(row.typed)) << "the box keeps the text as typed";
    }
}

// The window of the running test, for the statement of EXPECT_NONFATAL_FAILURE, which takes no locals.
ui::TForm1* watchedForm = nullptr;

// The report is modal, so this returns only once something has closed it; with no answerer set up,
// that is left to the watchdog.
void pressOkWithNobodyAnswering() {
    QTest::mouseClick(watchedForm->SpeedButton6, Qt::LeftButton);
}

TEST_F(FormFixture, ReportNobodyAnswersFailsTheTestWithItsTextInsteadOfHanging) {
    typeCount("abc");
    watchedForm = form.get();
    // Passes only if the statement produces exactly one non-fatal failure whose message contains
    // this text. The failure is caught here and does not count against the test.
    EXPECT_NONFATAL_FAILURE(pressOkWithNobodyAnswering(), "text \"'abc' is not a valid integer value.\"");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the watchdog closed the report";
    EXPECT_EQ(form->graphState().NodeCount, 4);
}

TEST_F(FormFixture, CountAboveTenAsksTheInputBoxUntilTheAnswerFits) {
    typeCount("11");
    // 12 is still above ten, so the box asks again; " +3" follows the same rules as the count box
    // and gives 3.
    std::vector<const char*> answers = {"12", " +3"};
    int asked = 0;
    QStringList captions;
    ModalAnswerer answerer(
        [&](QWidget* dialog) {
            captions << dialog->windowTitle();
            answerInputBox(answers[asked++])(dialog);
        },
        2);
    QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);

    EXPECT_EQ(asked, 2);
    EXPECT_EQ(captions, QStringList(2, QString::fromUtf8("Введите значение меньшее чем 10")));
    EXPECT_EQ(form->graphState().NodeCount, 3);
    EXPECT_EQ(form->Edit1->text(), "3") << "the count from the input box is written back plainly";
    EXPECT_EQ(form->sg->colCount(), 4);
}

TEST_F(FormFixture, CancelledInputBoxReportsAnEmptyTextAndChangesNothing) {
    typeIntoCell(form->sg, 1, 2, "7");
    typeCount("25");
    int step = 0;
    // The first dialog is the input box, left with Esc; the second is the report, which is
    // accepted, so the empty text is never typed.
    ModalAnswerer answerer([&](QWidget* dialog) { answerInputBox(step++ == 0 ? nullptr : "")(dialog); }, 2);
    QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);

    ASSERT_EQ(answerer.answered(), 2);
    // Cancelling does not end quietly: the missing answer is converted like an empty text and
    // refused with the same report.
    EXPECT_EQ(answerer.texts().value(1), "'' is not a valid integer value.");
    EXPECT_EQ(form->graphState().NodeCount, 4);
    EXPECT_EQ(form->Edit1->text(), "25");
    EXPECT_EQ(form->sg->cells(1, 2), "7");
    EXPECT_EQ(form->sg->colCount(), 5);
}

TEST_F(FormFixture, CountOfZeroOrLessIsTakenAndChangesNoGrid) {
    for (const char* typed : {"0", "-3"}) {
        SCOPED_TRACE(typed);
        // Marks in both grids that a new set-up would wipe out or renumber; they must survive both
        // rounds.
        typeIntoCell(form->sg, 2, 2, "9");
        form->sr->setCells(1, 1, "x");
        typeCount(typed);
        QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
        EXPECT_EQ(form->graphState().NodeCount, QString(typed).toInt());
        EXPECT_EQ(form->sg->colCount(), 5);
        EXPECT_EQ(form->sr->rowCount(), 5);
        EXPECT_EQ(form->sg->cells(2, 2), "9");
        EXPECT_EQ(form->sr->cells(1, 1), "x");
        EXPECT_EQ(form->sg->cells(4, 0), "4");
    }
}

TEST_F(FormFixture, ShrinkingAndGrowingKeepsTheResultCellsAndRenumbersHeaders) {
    // Each cell holds its own address, column then row, so a cell that came back in the wrong
    // place would show: column 4, row 3 holds "43".
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) form->sr->setCells(i, j, QString::number(i * 10 + j));
    typeCount("2");
    QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(form->sr->colCount(), 3);
    typeCount("4");
    QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);

    // Shrinking only hides the cells beyond the new size. The result grid therefore brings them
    // back, while the weight grid is filled with "-" on every OK.
    EXPECT_EQ(form->sr->cells(4, 3), "43") << "result cells show their old texts again";
    EXPECT_EQ(form->sr->cells(3, 0), "3");
    EXPECT_EQ(cells(form->sg, 4), QStringList(16, "-")) << "weight cells start afresh";
}

TEST_F(FormFixture, OkClearsTheTreeMatrixButNotThePositionsOrPictures) {
    typeIntoCell(form->sg, 2, 1, "5");
    compute();
    // Two presses after the drawing: vertices 1 and 2 placed and marked, the cursor at 3.
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, {300, 100});
    QTest::mousePress(form->Image1, Qt::LeftButton, {}, {200, 50});
    // A reference into the form, so it shows what OK changes, while the copy below keeps the state
    // from before the press.
    graph::GraphState& state = form->graphState();
    ASSERT_EQ(state.TreeMatrix[1][2], 5);
    const graph::GraphState before = state;
    const QImage source = form->Image1->bitmap();
    const QImage tree = form->Image2->bitmap();
    const QStringList result = cells(form->sr, 4);

    typeCount("5");
    QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(state.TreeMatrix[1][2], 0);
    EXPECT_EQ(state.TreeMatrix[2][1], 0);
    EXPECT_EQ(state.VertexX, before.VertexX);
    EXPECT_EQ(state.VertexY, before.VertexY);
    EXPECT_EQ(state.PlaceIndex, 3);
    EXPECT_TRUE(form->Image1->bitmap() == source) << "the given graph and its markers stay drawn";
    EXPECT_TRUE(form->Image2->bitmap() == tree) << "the tree stays drawn";
    EXPECT_EQ(cells(form->sr, 4), result) << "the result grid keeps the last result";
}

TEST_F(FormFixture, ResultGridShowsDashForZeroAndTheDecimalTextOtherwise) {
    graph::GraphState& state = form->graphState();
    // Written straight into the matrix, in both halves, so the fill is tested without a compute.
    // The diagonal stays 0 and must show "-".
    state.TreeMatrix[1][2] = state.TreeMatrix[2][1] = -5;
    state.TreeMatrix[3][4] = state.TreeMatrix[4][3] = 42;
    // This button only copies the tree matrix into the result grid. The row-first entry [3][4] =
    // 42 appears at column 4, row 3.
    form->SpeedButton4->click();
    EXPECT_EQ(form->sr->cells(1, 2), "-5");
    EXPECT_EQ(form->sr->cells(2, 1), "-5");
    EXPECT_EQ(form->sr->cells(4, 3), "42");
    EXPECT_EQ(form->sr->cells(1, 1), "-");
    EXPECT_EQ(form->sr->cells(0, 0), "");
}

}  // namespace
