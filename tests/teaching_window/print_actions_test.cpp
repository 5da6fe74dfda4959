// The teaching window's handouts: the choice and the two buttons, Ctrl+P's print preview with as
// many pages as the PDF, and the PDF of each choice read back, following the session as the window
// shows it (tried weights, methods, start).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>

#include "../paper/pdf_tools.h"
#include "modal_answer.h"
#include "teaching_window/print_actions.h"
#include "window_fixture.h"

namespace {

using namespace twtest;
using teaching_window::Handout;

// The temporary folder belongs to the fixture, so the PDFs of a test can be read until it ends and
// are removed with it.
class Printing : public WindowFixture {
protected:
    QComboBox* choice() const { return window->findChild<QComboBox*>(QStringLiteral("handout")); }
    QPushButton* button(const char* name) const {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // The chosen handout saved as a PDF in the test's folder, read back as its text.
    QString savedText(Handout handout, int* pages = nullptr) {
        // savePdf is not told which handout to make, it uses the choice in the box. The enum's
        // values must therefore follow the order of the box's entries: walkthrough, worksheet,
        // worksheet with answers.
        choice()->setCurrentIndex(static_cast<int>(handout));
        // The counter gives every save its own name, h1.pdf and then h2.pdf, so a failed save
        // cannot be hidden by an earlier file.
        const QString path = m_folder.filePath(QStringLiteral("h%1.pdf").arg(++m_saved));
        EXPECT_EQ(window->printing()->savePdf(path), QString());
        if (pages)
            *pages = papertest::pdfPages(path);
        return papertest::pdfText(path);
    }
    QTemporaryDir m_folder;
    int m_saved = 0;
};

TEST_F(Printing, TheChoiceAndTheButtonsAreThereAndWaitForACompute) {
    ASSERT_NE(choice(), nullptr);
    EXPECT_EQ(choice()->count(), 3);
    EXPECT_EQ(choice()->itemText(0), QStringLiteral("Разбор по шагам"));
    EXPECT_EQ(choice()->itemText(1), QStringLiteral("Рабочий лист"));
    EXPECT_EQ(choice()->itemText(2), QStringLiteral("Рабочий лист с ответами"));
    EXPECT_EQ(choice()->accessibleName(), QStringLiteral("Что печатать"));
    ASSERT_NE(button("print"), nullptr);
    ASSERT_NE(button("savePdf"), nullptr);
    EXPECT_EQ(button("print")->text(), QStringLiteral("Печать…"));
    EXPECT_EQ(button("savePdf")->text(), QStringLiteral("Сохранить PDF…"));
    // Before the first compute there is no graph to print, so both buttons start disabled.
    EXPECT_FALSE(button("print")->isEnabled());
    EXPECT_FALSE(button("savePdf")->isEnabled());
    window->showComputed(triangle());
    EXPECT_TRUE(button("print")->isEnabled());
    EXPECT_TRUE(button("savePdf")->isEnabled());
    const auto* shortcut = window->findChild<QShortcut*>(QStringLiteral("printShortcut"));
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->key(), QKeySequence(QStringLiteral("Ctrl+P")));
}

// One case of the parameterised test: the handout and methods to set, the page count, and texts
// that must and must not occur in the PDF.
struct Choice {
    const char* name;
    Handout handout;
    session::Methods methods;
    int pages;  // for the triangle
    std::vector<const char*> present, absent;
};

// GoogleTest finds this function by the parameter's type and uses it in its messages in place of a
// dump of the struct's bytes.
void PrintTo(const Choice& c, std::ostream* out) {
    *out << c.name;
}

// Takes the window and the helpers from the fixture and adds the parameter to them, so the plain
// tests can go on using the same fixture without one.
class PrintingChoice : public Printing, public testing::WithParamInterface<Choice> {};

TEST_P(PrintingChoice, ThePdfHoldsWhatWasChosen) {
    const Choice& c = GetParam();
    window->showComputed(triangle());
    window->setMethods(c.methods);
    int pages = 0;
    const QString text = savedText(c.handout, &pages);
    EXPECT_EQ(pages, c.pages);
    for (const char* part : c.present) EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    for (const char* part : c.absent) EXPECT_FALSE(text.contains(QString::fromUtf8(part))) << part;
}

// The page counts hold for the triangle alone: each algorithm takes two pages, so both take four,
// and the answers add one page to the worksheet. The answer text is listed as absent for the plain
// worksheet and present for the one with answers, which shows that no answers reach the student's
// sheet. The line end after the 3 keeps a longer number such as 30 from matching.
const Choice choices[] = {
    {"WalkthroughPrim",
     Handout::Walkthrough,
     session::Methods::Prim,
     2,
     {"Разбор построения минимального остова", "Алгоритм Прима, начало в вершине 1"},
     {"Алгоритм Краскала"}},
    {"WalkthroughBoth",
     Handout::Walkthrough,
     session::Methods::Both,
     4,
     {"Алгоритм Прима, начало в вершине 1", "Алгоритм Краскала"},
     {"Рабочий лист"}},
    {"Worksheet",
     Handout::Worksheet,
     session::Methods::Prim,
     1,
     {"Рабочий лист", "Фамилия, имя:"},
     {"Ответы к рабочему листу", "Ответ: 3\n"}},
    {"WorksheetWithKey",
     Handout::WorksheetWithKey,
     session::Methods::Prim,
     2,
     {"Рабочий лист", "Ответы к рабочему листу", "Ответ: 3\n"},
     {}},
};
INSTANTIATE_TEST_SUITE_P(Choices, PrintingChoice, testing::ValuesIn(choices),
                         [](const testing::TestParamInfo<Choice>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits and underscores only.
                             return std::string(info.param.name);
                         });

TEST_F(Printing, TheHandoutFollowsTheTriedWeightAndTheStart) {
    window->showComputed(triangle());
    // 1–3 tried at 1: Prim takes 1–2 and 1–3, both of weight 1.
    window->selectEdge(EdgeKey{1, 3});
    // tryWeight is given no edge; it acts on the one selected just before, so these two calls
    // cannot change places.
    window->tryWeight(1);
    window->setStart(2);
    const QString text = savedText(Handout::Walkthrough);
    EXPECT_TRUE(text.contains(QStringLiteral("Алгоритм Прима, начало в вершине 2"))) << text.toStdString();
    EXPECT_TRUE(papertest::squeezed(text).contains(
        papertest::squeezed(QStringLiteral("Минимальный остов: 2 ребра, вес 2."))));
}

TEST_F(Printing, CtrlPShowsThePreviewOfAsManyPagesAsThePdf) {
    window->showComputed(triangle());
    window->setMethods(session::Methods::Both);
    int pdfPages = 0;
    // Besides counting the pages this leaves the walkthrough chosen in the box, and the preview
    // below shows that same choice.
    savedText(Handout::Walkthrough, &pdfPages);
    // No page count is negative, so -1 survives only if no preview was found and then fails the
    // comparison.
    int previewPages = -1;
    QString title;
    testsupport::ModalAnswerer answer(
        [&](QWidget* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            if (preview) {
                title = preview->windowTitle();
                if (auto* pages = preview->findChild<QPrintPreviewWidget*>())
                    previewPages = pages->pageCount();
            }
            // The rejection is queued, so the dialog closes after this handler has returned and
            // not while it is still being examined.
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        },
        1);
    canvas()->setFocus();
    // The call returns only after the preview has closed, so the values filled in by the handler
    // can be checked right after it.
    QTest::keyClick(canvas(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_EQ(title, QStringLiteral("Разбор по шагам"));
    EXPECT_EQ(previewPages, pdfPages);
    // The two counts could agree and both be wrong; the fixed number rules that out.
    EXPECT_EQ(pdfPages, 4);
}

TEST_F(Printing, SavingOverAFolderSaysSoAndTheButtonAsksForTheName) {
    window->showComputed(triangle());
    const QString folder = m_folder.filePath(QStringLiteral("folder.pdf"));
    // A folder with a name ending in .pdf takes the very place of the file, so the save has to
    // fail and name it.
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(window->printing()->savePdf(folder),
              QStringLiteral("Файл «%1» не сохранён: на этом месте папка.").arg(folder));
    const QString path = m_folder.filePath(QStringLiteral("лист.pdf"));
    choice()->setCurrentIndex(static_cast<int>(Handout::Worksheet));
    testsupport::ModalAnswerer answer([&](QWidget* dialog) { testsupport::saveAs(dialog, path); }, 1);
    // The file dialog opens and is answered inside this click, so the PDF is already written when
    // its text is read.
    QTest::mouseClick(button("savePdf"), Qt::LeftButton);
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(papertest::pdfText(path).contains(QStringLiteral("Рабочий лист")));
}

}  // namespace
