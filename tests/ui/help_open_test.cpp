// Opening the help from the main window: a click on the help picture, or Tab into the holder.
#include <QPushButton>

#include "form_fixture.h"
#include "help/help_launcher.h"
#include "help/help_picture.h"
#include "platform/help_holder.h"

namespace {

using uitest::FormFixture;

const QString PageTitle = QString::fromUtf8("Справка по работе с программой нахождения минимального остова");

class HelpOpenTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        if (QWidget* window = help::launcher().window())
            window->close();
    }

    bool helpShown() const
    {
        QWidget* window = help::launcher().window();
        return window && window->isVisible() && window->windowTitle() == PageTitle;
    }
};

TEST_F(HelpOpenTest, ClickOnThePictureOrItsUncoveredStripOpensTheHelp)
{
    for (QPoint spot : {QPoint(30, 30), QPoint(73, 62)}) {
        SCOPED_TRACE(spot.x());
        form->sg->setFocus();
        if (QWidget* window = help::launcher().window())
            window->close();
        QTest::mouseClick(form->Image3, Qt::LeftButton, {}, spot);
        EXPECT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
        EXPECT_EQ(QApplication::focusWidget() == form->OleContainer1 || !form->isActiveWindow(), true);
    }
}

TEST_F(HelpOpenTest, EveryClickBringsTheHelpBack)
{
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
    help::launcher().window()->close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::focusWidget(), form->OleContainer1) << "the holder still has the focus";
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
}

TEST_F(HelpOpenTest, TabFromTheComputeButtonOpensTheHelp)
{
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
}

TEST_F(HelpOpenTest, ClosingTheHelpLeavesTheWindowWorking)
{
    typeIntoCell(form->sg, 2, 1, "4");
    QTest::mouseClick(form->Image3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return helpShown(); }, 5000));
    help::launcher().window()->close();
    compute();
    EXPECT_EQ(form->sr->cells(1, 2), "4");
    EXPECT_TRUE(form->isVisible());
}

} // namespace
