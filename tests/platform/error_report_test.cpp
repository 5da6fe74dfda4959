/*
 * Checks how a failure turns into a message box: the title cut from the executable's path, the
 * full stop added to the message, the box itself, and the wrapper that catches what a handler
 * throws. The two text functions are plain tables of input and expected output. The box is modal
 * and holds up its caller, so a ModalAnswerer has to be in place before the call that may open it.
 * Where a test needs the box's contents, they are copied into a SeenBox while it is open and
 * compared after the call has returned.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "modal_answer.h"
#include "platform/error_report.h"

using platform::applicationTitle;
using platform::guard;
using platform::reportText;

struct TextCase {
    const char* name;
    QString input;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its raw bytes, so it has to stay in the same namespace as TextCase.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// The result becomes part of the test's name, so a case name may hold only letters, digits and
// underscores and must not repeat within its suite.
std::string caseName(const ::testing::TestParamInfo<TextCase>& info) {
    return info.param.name;
}

class ApplicationTitle : public ::testing::TestWithParam<TextCase> {};

TEST_P(ApplicationTitle, ComesFromTheExecutableName) {
    EXPECT_EQ(applicationTitle(GetParam().input), GetParam().expected);
}

// The directory goes first, with either kind of slash, then everything from the first dot, then
// the characters after the first are lowered: C:\Program Files\PROJECT1.EXE gives PROJECT1.EXE,
// PROJECT1, Project1. Were the dot looked for before the directory is removed, /opt/v1.2/Tool
// would be cut inside v1.2.
INSTANTIATE_TEST_SUITE_P(Names, ApplicationTitle,
                         ::testing::Values(TextCase{"AsBuilt", "/opt/app/bin/Project1", "Project1"},
                                           TextCase{"UpperCaseWithExtension", "PROJECT1.EXE", "Project1"},
                                           TextCase{"WindowsPath", "C:\\Program Files\\PROJECT1.EXE",
                                                    "Project1"},
                                           TextCase{"FirstCharacterStaysLower", "/x/project1", "project1"},
                                           TextCase{"FirstCharacterNeverRaised", "ui_tests", "ui_tests"},
                                           TextCase{"CutAtTheFirstDot", "/x/My.App.exe", "My"},
                                           TextCase{"DotInTheDirectoryOnly", "/opt/v1.2/Tool", "Tool"},
                                           TextCase{"CyrillicLowered", "/x/ПРОЕКТ.exe", "Проект"},
                                           TextCase{"NothingBeforeTheDot", "/x/.hidden", ""}),
                         caseName);

class ReportText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ReportText, AppendsAFullStopAfterCharactersSortingAfterTheDot) {
    EXPECT_EQ(reportText(GetParam().input), GetParam().expected);
}

// The last character is compared with the dot, code 46. The slash is 47 and gets a full stop; the
// hyphen (45), parenthesis (41), apostrophe (39), exclamation mark (33) and blank (32) do not, nor
// does a dot itself. An empty text has no last character and stays empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, ReportText,
    ::testing::Values(
        TextCase{"Letter", "'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        TextCase{"EmptyQuoted", "'' is not a valid integer value", "'' is not a valid integer value."},
        TextCase{"Digit", "I/O error 5", "I/O error 5."}, TextCase{"Cyrillic", "Ошибка", "Ошибка."},
        TextCase{"SlashSortsAfterDot", "a/", "a/."}, TextCase{"Apostrophe", "'x'", "'x'"},
        TextCase{"AlreadyAFullStop", "Done.", "Done."}, TextCase{"Exclamation", "Stop!", "Stop!"},
        TextCase{"Parenthesis", "(x)", "(x)"}, TextCase{"Hyphen", "a-", "a-"}, TextCase{"Blank", "a ", "a "},
        TextCase{"Empty", "", ""}),
    caseName);

namespace {

struct SeenBox {
    QString objectName;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool modal = false;
};

// Records what the box shows, then closes it with its one button.
std::function<void(QWidget*)> recordInto(QList<SeenBox>& seen) {
    // The list is captured by reference, so it must outlive the answerer that holds this function;
    // the tests declare it first.
    return [&seen](QWidget* widget) {
        SeenBox box;
        box.objectName = widget->objectName();
        box.title = widget->windowTitle();
        box.modal = widget->isModal();
        // A widget of another kind keeps the empty text and NoIcon, which then fail the
        // comparisons in the test.
        if (auto* message = qobject_cast<QMessageBox*>(widget)) {
            box.text = message->text();
            box.icon = message->icon();
            for (QAbstractButton* button : message->buttons()) box.buttons << button->text();
        }
        seen << box;
        // Closing comes last, after everything has been read from the open box, and it is what
        // lets the blocked call return.
        testsupport::acceptDialog(widget);
    };
}

}  // namespace

TEST(ErrorReport, IsAModalStopBoxWithOneOkButtonAndTheApplicationTitle) {
    QList<SeenBox> seen;
    testsupport::ModalAnswerer answerer(recordInto(seen));
    platform::showErrorReport(nullptr, QStringLiteral("'x' is not a valid integer value"));
    // An ASSERT, because seen[0] below would be out of range if no box had been recorded.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].objectName, QStringLiteral("errorReport"));
    // This executable is platform_tests.
    EXPECT_EQ(seen[0].title, QStringLiteral("platform_tests"));
    EXPECT_EQ(seen[0].title, applicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(seen[0].text, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(seen[0].modal);
}

TEST(ErrorReport, EscapeClosesTheBox) {
    // QMessageBox takes its only button as the escape button, so Escape works without a Cancel
    // button.
    testsupport::ModalAnswerer answerer([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    platform::showErrorReport(nullptr, QStringLiteral("x"));
    EXPECT_EQ(answerer.answered(), 1);
}

TEST(Guard, ReportsAStandardExceptionOnceWithItsUtf8Message) {
    QList<SeenBox> seen;
    testsupport::ModalAnswerer answerer(recordInto(seen), 3);
    int after = 0;
    guard(nullptr, [&] {
        // The message travels as UTF-8 bytes in what(); read in another encoding, the Cyrillic
        // text would not match below.
        throw std::runtime_error("Файл не найден");
        ++after;
    });
    // The report is modal: guard returns only once it has been answered.
    EXPECT_EQ(after, 0);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].text, QStringLiteral("Файл не найден."));
}

TEST(Guard, ReportsAnyOtherThrownValueToo) {
    QList<SeenBox> seen;
    testsupport::ModalAnswerer answerer(recordInto(seen), 3);
    // An int has no what() to show, so the test asks only for some text and the same critical
    // icon, leaving the wording free.
    EXPECT_NO_THROW(guard(nullptr, [] { throw 42; }));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_FALSE(seen[0].text.isEmpty());
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
}

TEST(Guard, RunsAHandlerThatSucceedsWithoutAReport) {
    testsupport::ModalAnswerer answerer(testsupport::acceptDialog, 1);
    int runs = 0;
    guard(nullptr, [&] { ++runs; });
    // An empty handler counts as one that succeeded: nothing runs, and no box opens.
    guard(nullptr, {});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(answerer.answered(), 0);
}

TEST(Guard, KeepsTheEventLoopGoingAfterAFailureInAnEvent) {
    QWidget window;
    testsupport::ModalAnswerer answerer(testsupport::acceptDialog, 3);
    // The exception is thrown inside a timer event, and Qt does not support exceptions passing
    // through its event loop, so guard has to stop it within the slot.
    QTimer::singleShot(0, &window, [&] { guard(&window, [] { throw std::logic_error("broken"); }); });
    bool later = false;
    QTimer::singleShot(50, &window, [&] { later = true; });
    // The second timer may fire while the box is still open, since a modal box runs an event loop
    // of its own, so the wait asks for both the flag and the answer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return later && answerer.answered() == 1; }, 5000));
    EXPECT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts(), QStringList{QStringLiteral("broken.")});
}
