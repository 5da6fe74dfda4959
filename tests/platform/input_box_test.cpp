/*
 * Checks a modal dialog that asks for one line of text: what it returns for each way of closing
 * it, what it shows on opening, and its limit on length. The call to inputBox blocks until the
 * dialog closes, so each test first gives a ModalAnswerer a function to run on the open dialog.
 * That function finds the parts by object name, types or records, and has to close the dialog
 * itself. The expectations follow once inputBox has returned, on its result and on values copied
 * out of the dialog.
 */
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "modal_answer.h"
#include "platform/input_box.h"

namespace {

// Null when the dialog has no line edit of that name.
QLineEdit* editOf(QWidget* dialog) {
    return dialog->findChild<QLineEdit*>(QStringLiteral("inputEdit"));
}

QPushButton* buttonOf(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

enum class Answer { OkButton, EnterKey, CancelButton, EscapeKey, CloseWindow };

// With returnsTyped the expected result is the typed 12, otherwise the default def.
struct AnswerCase {
    const char* name;
    Answer answer;
    bool returnsTyped;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace

class InputBoxAnswer : public ::testing::TestWithParam<AnswerCase> {};

// Typing comes before every answer, the cancelling ones too, so those cases show that text already
// typed is dropped and the default comes back.
TEST_P(InputBoxAnswer, ReturnsTheTypedTextOnOkAndTheDefaultOtherwise) {
    testsupport::ModalAnswerer answerer([](QWidget* dialog) {
        QLineEdit* edit = editOf(dialog);
        if (!edit) {
            // The dialog is closed even without its edit, since inputBox would otherwise never
            // return.
            static_cast<QDialog*>(dialog)->reject();
            return;
        }
        // The default text is selected, so typing replaces it.
        QTest::keyClicks(edit, QStringLiteral("12"));
        switch (GetParam().answer) {
            case Answer::OkButton:
                buttonOf(dialog, "okButton")->click();
                break;
            case Answer::EnterKey:
                // The key goes to the edit, where the focus would be. QLineEdit passes Return and
                // Escape on to the dialog, which presses its default button for the one and
                // rejects for the other.
                QTest::keyClick(edit, Qt::Key_Return);
                break;
            case Answer::CancelButton:
                buttonOf(dialog, "cancelButton")->click();
                break;
            case Answer::EscapeKey:
                QTest::keyClick(edit, Qt::Key_Escape);
                break;
            case Answer::CloseWindow:
                dialog->close();
                break;
        }
    });
    const QString result =
        platform::inputBox(nullptr, QStringLiteral("Caption"), QString(), QStringLiteral("def"));
    EXPECT_EQ(answerer.answered(), 1);
    // A result of def12 would mean that the default text was not selected when typing began.
    EXPECT_EQ(result, GetParam().returnsTyped ? QStringLiteral("12") : QStringLiteral("def"));
}

INSTANTIATE_TEST_SUITE_P(Answers, InputBoxAnswer,
                         ::testing::Values(AnswerCase{"OkButton", Answer::OkButton, true},
                                           AnswerCase{"EnterKey", Answer::EnterKey, true},
                                           AnswerCase{"CancelButton", Answer::CancelButton, false},
                                           AnswerCase{"EscapeKey", Answer::EscapeKey, false},
                                           AnswerCase{"CloseWindow", Answer::CloseWindow, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputBox, ShowsCaptionPromptAndTheDefaultTextSelected) {
    // Plain copies, because the dialog is closed by the time they are compared. The flags start
    // false, so one that was never recorded fails its expectation.
    struct Seen {
        QString title, prompt, text, selected;
        bool wordWrap = false, modal = false, okDefault = false, fixedSize = false, centred = false;
        QString ok, cancel;
    } seen;
    testsupport::ModalAnswerer answerer([&](QWidget* dialog) {
        seen.title = dialog->windowTitle();
        seen.modal = dialog->isModal();
        auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("inputPrompt"));
        // The marker tells a missing label from one with an empty text.
        seen.prompt = prompt ? prompt->text() : QStringLiteral("<none>");
        seen.wordWrap = prompt && prompt->wordWrap();
        if (QLineEdit* edit = editOf(dialog)) {
            seen.text = edit->text();
            seen.selected = edit->selectedText();
        }
        if (QPushButton* ok = buttonOf(dialog, "okButton")) {
            seen.ok = ok->text();
            seen.okDefault = ok->isDefault();
        }
        if (QPushButton* cancel = buttonOf(dialog, "cancelButton"))
            seen.cancel = cancel->text();
        // Qt fixes a widget's size by making its minimum and maximum equal.
        seen.fixedSize = dialog->minimumSize() == dialog->maximumSize();
        // The distance below adds the horizontal and vertical offsets: 3 and 4 pixels make 7 and
        // pass, 5 and 4 make 9 and fail.
        const QPoint screenCentre = dialog->screen()->availableGeometry().center();
        // A few pixels of slack: the offscreen platform adds its frame only when shown.
        seen.centred = (dialog->frameGeometry().center() - screenCentre).manhattanLength() <= 8;
        static_cast<QDialog*>(dialog)->reject();
    });
    // A small owner in the screen's corner: the box centres on the screen, not on its owner.
    QWidget owner;
    // The owner's centre is (99, 74). On an 800 x 600 screen with its centre at (399, 299), a box
    // centred on the owner would be 300 + 225 = 525 away, far beyond the slack.
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    platform::inputBox(&owner, QStringLiteral("Введите значение меньшее чем 10"), QStringLiteral("Count:"),
                       QStringLiteral("42"));
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(seen.title, QStringLiteral("Введите значение меньшее чем 10"));
    EXPECT_EQ(seen.prompt, QStringLiteral("Count:"));
    EXPECT_TRUE(seen.wordWrap);
    EXPECT_EQ(seen.text, QStringLiteral("42"));
    EXPECT_EQ(seen.selected, QStringLiteral("42"));
    EXPECT_EQ(seen.ok, QStringLiteral("OK"));
    EXPECT_EQ(seen.cancel, QStringLiteral("Cancel"));
    EXPECT_TRUE(seen.okDefault);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.fixedSize);
    EXPECT_TRUE(seen.centred);
}

TEST(InputBox, TakesAtMost255Characters) {
    int maxLength = 0;
    testsupport::ModalAnswerer answerer([&](QWidget* dialog) {
        QLineEdit* edit = editOf(dialog);
        if (edit) {
            maxLength = edit->maxLength();
            // Types 45 characters more than fit; the edit ignores those past its limit, so the
            // result is exactly 255 sevens.
            QTest::keyClicks(edit, QString(300, u'7'));
        }
        // Stands outside the check for the edit, so the dialog closes in either case. Accepting
        // makes inputBox return the typed text, not the default.
        static_cast<QDialog*>(dialog)->accept();
    });
    const QString result = platform::inputBox(nullptr, QStringLiteral("c"), QString(), QString());
    EXPECT_EQ(maxLength, 255);
    EXPECT_EQ(result, QString(255, u'7'));
}

TEST(InputBox, EmptyDefaultCancelledGivesTheEmptyText) {
    // Here Escape goes to the dialog itself, not to its edit.
    testsupport::ModalAnswerer answerer([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    const QString result = platform::inputBox(nullptr, QStringLiteral("c"), QString(), QString());
    EXPECT_EQ(answerer.answered(), 1);
    // The default comes back unchanged even when it is empty, so a caller cannot tell from an
    // empty result whether the box was cancelled or an empty text accepted.
    EXPECT_TRUE(result.isEmpty());
}
