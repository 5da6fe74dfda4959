// Opening the help from the main window: a click on the help picture, or Tab into the holder.
#include <unistd.h>

#include <QPushButton>
#include <QTemporaryFile>

#include "form_fixture.h"
#include "help/help_launcher.h"
#include "help/help_picture.h"
#include "modal_answer.h"
#include "platform/help_holder.h"

namespace {

using uitest::FormFixture;

const QString PageTitle = QString::fromUtf8("Справка по работе с программой нахождения минимального остова");

class HelpOpenTest : public FormFixture {
protected:
    // The launcher is reached through a free function, not through the form, so a help window
    // opened by an earlier test may still be showing. Closing it here keeps helpShown() from being
    // true before the test has done anything.
    void SetUp() override {
        FormFixture::SetUp();
        if (QWidget* window = help::launcher().window())
            window->close();
    }

    // The window pointer may be null, so it is tested first. The title must match as well, so a
    // visible window showing some other page does not count.
    bool helpShown() const {
        QWidget* window = help::launcher().window();
        return window && window->isVisible() && window->windowTitle() == PageTitle;
    }
};

TEST_F(HelpOpenTest, ClickOnThePictureOrItsUncoveredStripOpensTheHelp) {
    for (QPoint spot : {QPoint(30, 30), QPoint(73, 62)}) {
        SCOPED_TRACE(spot.x());
        // Both passes start with the focus in the weight grid and the help closed; otherwise the
        // second spot could pass on what the first click left behind.
        form->sg->setFocus();
        if (QWidget* window = help::launcher().window())
            window->close();
        QTest::mouseClick(form->Image3, Qt::LeftButton, {}, spot);
        EXPECT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
        // Once the help window has become active, the application's focus widget need not be the
        // holder, so the focus is checked only while the form is still the active window.
        EXPECT_EQ(QApplication::focusWidget() == form->OleContainer1 || !form->isActiveWindow(), true);
    }
}

TEST_F(HelpOpenTest, EveryClickBringsTheHelpBack) {
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
    help::launcher().window()->close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // With the focus already in the holder, the next click cannot bring a fresh focus change, so
    // the help has to come back by the click itself.
    ASSERT_EQ(QApplication::focusWidget(), form->OleContainer1) << "the holder still has the focus";
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
}

TEST_F(HelpOpenTest, TabFromTheComputeButtonOpensTheHelp) {
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
}

TEST_F(HelpOpenTest, ClosingTheHelpLeavesTheWindowWorking) {
    typeIntoCell(form->sg, 2, 1, "4");
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
    help::launcher().window()->close();
    compute();
    // The weight was typed at (2, 1) and is read at its mirror (1, 2) in the result grid.
    EXPECT_EQ(form->sr->cells(1, 2), "4");
    EXPECT_TRUE(form->isVisible());
}

TEST_F(HelpOpenTest, FailedOpeningIsReportedOnceAndTheWindowGoesOn) {
    // The null window expected after the failure holds only if no window from an earlier test is
    // left in the launcher.
    help::launcher().close();
    // A temporary folder that cannot be made: TMPDIR names /proc, which passes the write check
    // for root but takes no new folder (a TMPDIR that fails the check is not used at all).
    if (access("/proc", W_OK | X_OK) != 0)
        GTEST_SKIP() << "needs root, for whom /proc passes the write check";
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc");
    {
        testsupport::ModalAnswerer answerer(testsupport::acceptDialog, 3);
        QTest::mouseClick(form->Image3, Qt::LeftButton);
        // Waiting for the answer alone could end while the report is still on screen, so the wait
        // also needs every modal window to be gone.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return answerer.answered() >= 1 && !QApplication::activeModalWidget(); }, 5000));
        EXPECT_EQ(answerer.answered(), 1);
        EXPECT_TRUE(answerer.texts().value(0).startsWith(QString::fromUtf8("Не удалось открыть справку")))
            << answerer.texts().value(0).toStdString();
    }
    // The environment belongs to the whole process, so the folder is put back before the
    // assertions below, which may leave the test early, and before the last click, which must
    // succeed.
    qputenv("TMPDIR", savedTmp);
    EXPECT_EQ(help::launcher().window(), nullptr);

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    typeIntoCell(form->sg, 2, 1, "4");
    compute();
    EXPECT_EQ(form->sr->cells(1, 2), "4");
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000)) << "the next click opens the help";
}

}  // namespace
