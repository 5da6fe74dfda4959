// The keyboard beyond the controls' own keys: Enter in the count box applies the count exactly
// as the OK button does, and F1 opens the help from anywhere in the window.
#include <unistd.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryFile>
#include <QToolButton>

#include "form_fixture.h"
#include "help/help_launcher.h"
#include "modal_answer.h"
#include "platform/help_holder.h"

namespace {

using testsupport::ModalAnswerer;
using uitest::FormFixture;

const QString PageTitle = QString::fromUtf8("Справка по работе с программой нахождения минимального остова");

// What the window shows after a count was applied, and every dialog on the way.
struct Outcome {
    int32_t count;
    int columns;
    QStringList weights;
    QString countText;
    QStringList dialogTitles;
    QStringList dialogTexts;
};

// Answers the input box with "3" and Enter, and closes any error report with its button.
void answerThree(QWidget* dialog) {
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("inputEdit"))) {
        QTest::keyClicks(edit, QStringLiteral("3"));
        QTest::keyClick(edit, Qt::Key_Return);
        return;
    }
    testsupport::acceptDialog(dialog);
}

struct EnterRow {
    const char* name;
    const char* typed;
    int32_t count;  // worked out by hand: the count the window must hold afterwards
    int dialogs;
};

const EnterRow enterRows[] = {
    {"plainCount", "6", 6, 0},
    {"tenTakenDirectly", "10", 10, 0},
    {"aboveTenAsksTheInputBox", "11", 3, 1},
    {"lettersRefused", "abc", 4, 1},
    {"emptyRefused", "", 4, 1},
};

class CountKeys : public FormFixture {
protected:
    // Types the count into the box after a weight was typed, then applies it with `apply`.
    Outcome applyCount(const char* typed, const std::function<void()>& apply) {
        restart();
        typeIntoCell(form->sg, 2, 1, "7");
        form->Edit1->setFocus();
        typeCount(QString::fromUtf8(typed));
        ModalAnswerer answerer(answerThree, 3);
        apply();
        QTest::qWait(50);
        const int32_t n = form->graphState().NodeCount;
        return {n,
                form->sg->colCount(),
                cells(form->sg, n),
                form->Edit1->text(),
                answerer.titles(),
                answerer.texts()};
    }
};

TEST_F(CountKeys, EnterInTheCountBoxDoesWhatTheOkButtonDoes) {
    for (const EnterRow& row : enterRows) {
        SCOPED_TRACE(row.name);
        const Outcome byEnter =
            applyCount(row.typed, [this] { QTest::keyClick(form->Edit1, Qt::Key_Return); });
        const Outcome byButton =
            applyCount(row.typed, [this] { QTest::mouseClick(form->SpeedButton6, Qt::LeftButton); });

        EXPECT_EQ(byEnter.count, row.count);
        EXPECT_EQ(byEnter.dialogTitles.size(), row.dialogs) << byEnter.dialogTexts.join(" | ").toStdString();
        if (row.count == 4) {
            EXPECT_EQ(byEnter.weights.value(4), "7") << "a refused count leaves the weights alone";
        } else {
            EXPECT_EQ(byEnter.columns, row.count + 1);
            EXPECT_EQ(byEnter.weights.mid(0, row.count * row.count), QStringList(row.count * row.count, "-"));
        }

        EXPECT_EQ(byEnter.count, byButton.count);
        EXPECT_EQ(byEnter.columns, byButton.columns);
        EXPECT_EQ(byEnter.weights, byButton.weights);
        EXPECT_EQ(byEnter.countText, byButton.countText);
        EXPECT_EQ(byEnter.dialogTitles, byButton.dialogTitles);
        EXPECT_EQ(byEnter.dialogTexts, byButton.dialogTexts);
    }
}

TEST_F(CountKeys, KeypadEnterAppliesTheCountAndNeverStartsTheCompute) {
    form->Edit1->setFocus();
    typeCount("5");
    QTest::keyClick(form->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form->graphState().NodeCount, 5);
    EXPECT_EQ(form->sg->colCount(), 6);
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1) << "the focus stays in the count box";
}

class HelpKey : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        closeHelp();
    }
    void closeHelp() {
        if (QWidget* window = help::launcher().window())
            window->close();
    }
    bool helpShown() const {
        QWidget* window = help::launcher().window();
        return window && window->isVisible() && window->windowTitle() == PageTitle;
    }
    void backToTheWindow() {
        closeHelp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_F(HelpKey, F1OpensTheHelpWhereverTheFocusIs) {
    // The controls that take the focus, by object name; "cellEditor" is a weight cell being typed into.
    for (const char* place : {"sg", "sr", "Edit1", "CheckBox1", "Button1", "cellEditor", "OleContainer1"}) {
        SCOPED_TRACE(place);
        backToTheWindow();
        QWidget* focused = nullptr;
        if (QLatin1String(place) == QLatin1String("cellEditor")) {
            form->sg->setFocus();
            form->sg->setCurrentIndex(form->sg->model()->index(0, 1));
            QTest::keyClick(form->sg, Qt::Key_3);
            focused = form->sg->cellEditor();
        } else {
            focused = form->findChild<QWidget*>(QLatin1String(place));
            ASSERT_NE(focused, nullptr);
            // The holder opens the help as it takes the focus; the window's return closes it.
            focused->setFocus();
        }
        ASSERT_NE(focused, nullptr);
        backToTheWindow();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        ASSERT_FALSE(helpShown());
        QTest::keyClick(focused, Qt::Key_F1);
        EXPECT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
    }
}

TEST_F(HelpKey, F1ChangesNoWeightAndLeavesTheGridsAlone) {
    typeIntoCell(form->sg, 2, 1, "9");
    form->sg->setFocus();
    QTest::keyClick(form->sg, Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
    EXPECT_EQ(form->sg->cells(2, 1), "9");
    EXPECT_EQ(cells(form->sr, 4), QStringList(16, ""));
    EXPECT_FALSE(form->Timer2->enabled());
}

TEST_F(HelpKey, FailedOpeningByF1IsReportedOnceByTheErrorReport) {
    help::launcher().close();
    // A temporary folder that cannot be made: TMPDIR names /proc, which passes the write check
    // for root but takes no new folder (a TMPDIR that fails the check is not used at all).
    if (access("/proc", W_OK | X_OK) != 0)
        GTEST_SKIP() << "needs root, for whom /proc passes the write check";
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc");
    ModalAnswerer answerer(testsupport::acceptDialog, 3);
    form->sg->setFocus();
    QTest::keyClick(form->sg, Qt::Key_F1);
    QTest::qWait(300);
    qputenv("TMPDIR", savedTmp);
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_TRUE(answerer.texts().value(0).startsWith(QString::fromUtf8("Не удалось открыть справку")))
        << answerer.texts().value(0).toStdString();
    EXPECT_EQ(help::launcher().window(), nullptr);
}

}  // namespace
