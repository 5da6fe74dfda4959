// The teaching window's graph files and exercises, done through the main window: «Примеры»
// opens an example there and computes it, «Новое задание…» makes a numbered variant, «Открыть…»
// asks for a file over the teaching window, and the header names what is shown.
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "documents/examples.h"
#include "form_fixture.h"
#include "modal_answer.h"
#include "teaching_window/teaching_window.h"
#include "ui/wrapping_check_box.h"

namespace {

using testsupport::ModalAnswerer;
using uitest::FormFixture;

// Drives the teaching window's document buttons and checks the outcome in both windows. An
// example, a generated exercise or an opened file lands in the main window's weight grid, a
// compute runs on its timer, and the teaching window's header then names the document. The tests
// follow that path: open the teaching window, act on a button, wait for the compute, and only then
// read grid and header. Modal dialogs are answered by a ModalAnswerer that must exist before the
// click that opens them.
class TeachingDocuments : public FormFixture {
protected:
    teaching_window::TeachingWindow* openTeaching() {
        form->openTeachingWindow();
        teaching_window::TeachingWindow* window = form->teachingWindow();
        // EXPECT and not ASSERT, because the fatal macros work only in functions that return void.
        EXPECT_NE(window, nullptr);
        return window;
    }
    void waitForCompute() {
        // The timer is enabled while a compute is pending and disabled once it has run. If nothing
        // was started the wait ends at once, so call this after the action that starts the
        // compute.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->Timer2->enabled(); }, 3000));
    }
    // The weight grid's rows as the grid shows them, cells separated by one space.
    QStringList gridRows(int n) const {
        QStringList rows;
        for (int r = 1; r <= n; ++r) {
            QStringList row;
            // cells() takes the column first; c runs inside r so that each text is one row as seen
            // on screen.
            for (int c = 1; c <= n; ++c) row << form->sg->cells(c, r);
            rows << row.join(' ');
        }
        return rows;
    }
    static QString heading(teaching_window::TeachingWindow* window) { return window->documentHeading(); }
    static QString note(teaching_window::TeachingWindow* window) {
        auto* label = window->findChild<QLabel*>("documentNote");
        // isHidden() tells whether the label itself was hidden, whatever the state of its window.
        // A hidden label reads as no note, even if it still holds an old text.
        return label && !label->isHidden() ? label->text() : QString();
    }
};

TEST_F(TeachingDocuments, TheButtonsStandInTheWindowWithTheirNames) {
    teaching_window::TeachingWindow* window = openTeaching();
    const struct {
        const char* objectName;
        const char* text;
    } buttons[] = {{"openGraph", "Открыть…"},
                   {"saveGraph", "Сохранить…"},
                   {"examples", "Примеры"},
                   {"newExercise", "Новое задание…"}};
    for (const auto& b : buttons) {
        auto* button = window->findChild<QPushButton*>(b.objectName);
        ASSERT_NE(button, nullptr) << b.objectName;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.text));
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(b.text));
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_EQ(heading(window), QString()) << "no document yet";
}

TEST_F(TeachingDocuments, AnExampleFromTheMenuOpensInTheMainWindowAndNamesItselfInTheHeader) {
    teaching_window::TeachingWindow* window = openTeaching();
    QMenu* menu = window->findChild<QPushButton*>("examples")->menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(documents::examples().size()));
    EXPECT_EQ(entries[1]->text(), QString::fromUtf8("Равные веса: несколько деревьев"));
    // trigger() acts as choosing the entry would, without opening the menu, so no popup has to be
    // answered.
    entries[1]->trigger();
    waitForCompute();
    EXPECT_EQ(form->Edit1->text(), "4");
    // The edges 1-2, 2-3, 3-4 and 1-4 weigh 2 and the diagonal 1-3 weighs 5. Leaving out any one
    // of the four sides gives a tree of weight 6, hence the several trees of the title.
    EXPECT_EQ(gridRows(4), QStringList({"- 2 5 2", "2 - 2 -", "5 2 - 2", "2 - 2 -"}));
    EXPECT_EQ(heading(window), QString::fromUtf8("Равные веса: несколько деревьев"));
    EXPECT_TRUE(note(window).startsWith(QString::fromUtf8("Четыре ребра квадрата весят по 2")));
    EXPECT_TRUE(window->hasGraph());
    EXPECT_EQ(window->graph().n, 4);

    // Another weight computed: the header no longer names the graph shown.
    typeIntoCell(form->sg, 3, 1, "1");
    compute();
    EXPECT_EQ(heading(window), QString());
    EXPECT_EQ(note(window), QString());
}

TEST_F(TeachingDocuments, NewExerciseMakesTheNumberedVariant) {
    teaching_window::TeachingWindow* window = openTeaching();
    // First a range the dialog refuses: it stays open with the reason; then a good one.
    ModalAnswerer dialog(
        [](QWidget* d) {
            d->findChild<QSpinBox*>("minWeight")->setValue(30);
            d->findChild<QSpinBox*>("maxWeight")->setValue(20);
            d->findChild<QPushButton*>("okButton")->click();
            auto* problem = d->findChild<QLabel*>("problem");
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(problem->text(),
                      QString::fromUtf8(
                          "Веса задания должны лежать от -99 до 99, наименьший не больше наибольшего."));
            // The maximum stays at 20 from the refused attempt, which is why the heading below
            // says 1 to 20.
            d->findChild<QSpinBox*>("minWeight")->setValue(1);
            d->findChild<QSpinBox*>("count")->setValue(6);
            d->findChild<QSpinBox*>("density")->setValue(50);
            d->findChild<QSpinBox*>("number")->setValue(2);
            d->findChild<QComboBox*>("property")->setCurrentIndex(0);
            d->findChild<QPushButton*>("okButton")->click();
        },
        1);
    window->findChild<QPushButton*>("newExercise")->click();
    EXPECT_EQ(dialog.answered(), 1);
    waitForCompute();
    // The exact weights can be expected because the same settings and number must give the same
    // variant. Here 8 of the 15 possible pairs are joined, about the 50 % asked for, and the 8
    // weights all differ, so there is a single minimum tree: 5 + 7 + 9 + 11 + 14 = 46.
    EXPECT_EQ(gridRows(6), QStringList({"- 13 - - 5 11", "13 - 16 - 9 -", "- 16 - 14 18 7", "- - 14 - - -",
                                        "5 9 18 - - -", "11 - 7 - - -"}));
    EXPECT_EQ(heading(window),
              QString::fromUtf8("Вариант 2: 6 вершин, веса от 1 до 20, плотность 50 %, единственное дерево"));
    EXPECT_TRUE(form->CheckBox1->isChecked()) << "a variant has no positions";
}

TEST_F(TeachingDocuments, OpenAsksForTheFileOverTheTeachingWindow) {
    teaching_window::TeachingWindow* window = openTeaching();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const QString path = folder() + "/g.ostov";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ОСТОВ 1\nНазвание: Пара\nЗаметка: Одно ребро.\nВершин: 2\nВеса:\n- 6\n6 -\n");
    // Closing flushes the buffered text to disk before the window reads the file.
    file.close();
    QWidget* parent = nullptr;
    ModalAnswerer dialog([&](QWidget* d) {
        // The parent is read while the dialog is alive; afterwards only the stored pointer is
        // compared.
        parent = d->parentWidget();
        auto* files = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(files, nullptr);
        files->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog. The call through the base is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(files)->accept();
    });
    window->findChild<QPushButton*>("openGraph")->click();
    EXPECT_EQ(dialog.answered(), 1);
    EXPECT_EQ(parent, window);
    waitForCompute();
    EXPECT_EQ(gridRows(2), QStringList({"- 6", "6 -"}));
    EXPECT_EQ(heading(window), QString::fromUtf8("Пара"));
    EXPECT_EQ(note(window), QString::fromUtf8("Одно ребро."));
}

}  // namespace
