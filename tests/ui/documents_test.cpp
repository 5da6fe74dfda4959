// Graph files in the main window: opening by Ctrl+O, by a drop and by call sets the count, the
// cells and the vertices as the user would and computes; the question before the grid is
// replaced; refused files change nothing; saving by Ctrl+S and Ctrl+Shift+S.
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "errors/program_error.h"
#include "form_fixture.h"
#include "modal_answer.h"
#include "ui/wrapping_check_box.h"

namespace {

using testsupport::ModalAnswerer;
using uitest::FormFixture;
using uitest::records;

// Drives a real main window through opening and saving graph files in the fixture's temporary
// folder, and checks the grid, the graph state, the exchange file and the saved text. A test
// writes a file, hands it to the window by call, drop event or key, waits for the timer-driven
// compute to end and then compares. Dialogs are answered by a ModalAnswerer, which must be
// constructed before the action that opens the dialog. The triangle text is both input and
// expected output, since one test saves it again and compares every byte.
const char* const Triangle =
    "ОСТОВ 1\n"
    "Название: Треугольник\n"
    "Вершин: 3\n"
    "Веса:\n"
    "- 4 1\n"
    "4 - 2\n"
    "1 2 -\n"
    "Положения:\n"
    "10 20\n"
    "300 40\n"
    "150 200\n";

class DocumentsTest : public FormFixture {
protected:
    // The file is closed when the local QFile goes out of scope, so the bytes are flushed before
    // the caller hands the returned path to the window.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The marker text keeps a file that can't be opened apart from one that is empty.
    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Runs the event loop for up to 3 seconds until the timer is disarmed. A timer that was never
    // armed ends the wait at once, so the opening must already have armed it; the checks after the
    // wait would then expose a compute that never ran.
    void waitForCompute() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->Timer2->enabled(); }, 3000));
    }
    // What the window shows after the triangle was opened and computed.
    void expectTriangleComputed() {
        EXPECT_EQ(form->Edit1->text(), "3");
        EXPECT_EQ(form->graphState().NodeCount, 3);
        // The helper lists cells column by column. The matrix is symmetric, so the order makes no
        // difference here.
        EXPECT_EQ(cells(form->sg, 3), QStringList({"-", "4", "1", "4", "-", "2", "1", "2", "-"}));
        // The "-" on the diagonal is stored as 999; nine 32-bit records make 36 bytes.
        EXPECT_EQ(exchangeBytes(), records({999, 4, 1, 4, 999, 2, 1, 2, 999}));
        // The tree from vertex 1: 1-3 (1), then 3-2 (2).
        EXPECT_EQ(cells(form->sr, 3), QStringList({"-", "-", "1", "-", "-", "2", "1", "2", "-"}));
        // The file brings its own positions, so random placement has to be off or the coordinates
        // checked below could not hold.
        EXPECT_FALSE(form->CheckBox1->isChecked());
        const graph::GraphState& s = form->graphState();
        EXPECT_EQ((std::vector<int>{s.VertexX[1], s.VertexY[1], s.VertexX[2], s.VertexY[2], s.VertexX[3],
                                    s.VertexY[3]}),
                  (std::vector<int>{10, 20, 300, 40, 150, 200}));
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Поиск минимального остова.Алгоритм Краскала."));
        EXPECT_EQ(form->document().title, "Треугольник");
    }
    // Both events point at the local mime data, so they are delivered with sendEvent, which
    // returns only after handling; posted events would outlive the data. The enter event comes
    // first because Qt delivers a drop only after an accepted enter.
    void dropFile(const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(500, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
    }
};

// Picks `path` in the file dialog and accepts it.
std::function<void(QWidget*)> pickFile(const QString& path) {
    // The path is captured by value because the lambda runs after pickFile has returned. A failed
    // ASSERT leaves only the lambda, not the test.
    return [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr) << "another dialog: " << dialog->metaObject()->className();
        files->selectFile(path);
        // QFileDialog declares accept() protected, while it is public in QDialog. The call is
        // virtual, so the file dialog's own accept still runs.
        static_cast<QDialog*>(files)->accept();
    };
}

// Clicks the button of that object name in the question.
std::function<void(QWidget*)> answer(const char* button) {
    return [button](QWidget* dialog) {
        auto* click = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(click, nullptr) << "no button " << button << " in " << dialog->objectName().toStdString();
        click->click();
    };
}

TEST_F(DocumentsTest, OpeningSetsCountCellsAndPositionsAndComputes) {
    const QString path = write("triangle.ostov", Triangle);
    form->openGraphFile(path);
    waitForCompute();
    expectTriangleComputed();
    EXPECT_EQ(form->documentPath(), path);
}

TEST_F(DocumentsTest, AFileDroppedOnTheWindowOpens) {
    dropFile(write("dropped.ostov", Triangle));
    waitForCompute();
    expectTriangleComputed();
}

TEST_F(DocumentsTest, ControlOOpensTheFileChosenInTheDialog) {
    const QString path = write("chosen.ostov", Triangle);
    // Must stand before the key press: the answer is already counted when keyClick returns, so the
    // dialog opens and closes inside that call.
    ModalAnswerer dialog(pickFile(path));
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialog.answered(), 1);
    waitForCompute();
    expectTriangleComputed();
}

TEST_F(DocumentsTest, ACsvFileOpensWithoutTouchingThePlacement) {
    form->openGraphFile(write("m.csv", "-;7\n7;-\n"));
    waitForCompute();
    EXPECT_EQ(cells(form->sg, 2), QStringList({"-", "7", "7", "-"}));
    // Two vertices have a single edge, so the tree equals the graph.
    EXPECT_EQ(cells(form->sr, 2), QStringList({"-", "7", "7", "-"}));
    EXPECT_TRUE(form->CheckBox1->isChecked()) << "no positions: random placement stays as it was";
}

TEST_F(DocumentsTest, AChangedGridIsReplacedOnlyWhenTheUserSaysSo) {
    const QString path = write("triangle.ostov", Triangle);
    // An edit that has not been computed is what makes the next opening ask.
    typeIntoCell(form->sg, 2, 1, "9");
    {
        ModalAnswerer keep(answer("keepButton"));
        form->openGraphFile(path);
        EXPECT_EQ(keep.answered(), 1);
        EXPECT_EQ(keep.texts(),
                  QStringList{QString::fromUtf8(
                      "Веса в таблице изменены после последнего расчёта. Заменить их новым графом?")});
    }
    EXPECT_EQ(form->Edit1->text(), "4");
    EXPECT_EQ(form->sg->cells(2, 1), "9");
    // Keeping the grid must not start a compute either.
    EXPECT_FALSE(form->Timer2->enabled());
    {
        ModalAnswerer replace(answer("replaceButton"));
        form->openGraphFile(path);
        EXPECT_EQ(replace.answered(), 1);
    }
    waitForCompute();
    expectTriangleComputed();
    // After an opening, and after a compute, the grid counts as unchanged: no question.
    ModalAnswerer none(testsupport::acceptDialog, 2);
    form->openGraphFile(path);
    waitForCompute();
    typeIntoCell(form->sg, 2, 1, "5");
    compute();
    form->openGraphFile(path);
    waitForCompute();
    EXPECT_EQ(none.answered(), 0) << none.texts().join(" | ").toStdString();
}

TEST_F(DocumentsTest, ARefusedFileIsReportedAndChangesNothing) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;  // after the path
    } files[] = {
        {"short.ostov", "ОСТОВ 1\nВершин: 2\nВеса:\n- 1\n1\n", "», строка 5: ожидалось 2 веса, найден 1."},
        {"version.ostov", "ОСТОВ 3\n",
         "», строка 1: версия формата «3» неизвестна; программа читает версию 1."},
        {"eleven.csv", "1,2,3,4,5,6,7,8,9,10,11\n",
         "», строка 1: в строке 11 значений, а вершин может быть от 1 до 10."},
    };
    // Leaves an uncomputed edit in the grid. The only text expected below is the refusal, so a bad
    // file must be rejected before the question about replacing the weights.
    typeIntoCell(form->sg, 3, 2, "8");
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = write(file.name, file.bytes);
        ModalAnswerer report(testsupport::acceptDialog);
        dropFile(path);
        EXPECT_TRUE(QTest::qWaitFor([&] { return report.answered() == 1; }));
        EXPECT_EQ(report.texts(),
                  QStringList{QString::fromUtf8("Файл «") + path + QString::fromUtf8(file.message)});
        EXPECT_EQ(form->Edit1->text(), "4");
        EXPECT_EQ(form->sg->cells(3, 2), "8");
        EXPECT_FALSE(form->Timer2->enabled());
    }
}

TEST_F(DocumentsTest, ControlSAsksForANameFirstThenSavesThereAndKeepsTheTitle) {
    form->openGraphFile(write("triangle.csv", "-;4;1\n4;-;2\n1;2;-\n"));
    waitForCompute();
    // With random placement off, the save below is expected to include a positions section.
    form->CheckBox1->setChecked(false);
    const QString saved = folder() + "/saved.ostov";
    {
        ModalAnswerer dialog(pickFile(saved));
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(dialog.answered(), 1);
    }
    const graph::GraphState& s = form->graphState();
    // The CSV file gives no positions, so the expected lines are built from the current state,
    // with vertices counted from 1.
    const QByteArray positions = QByteArray::number(s.VertexX[1]) + " " + QByteArray::number(s.VertexY[1]) +
                                 "\n" + QByteArray::number(s.VertexX[2]) + " " +
                                 QByteArray::number(s.VertexY[2]) + "\n" + QByteArray::number(s.VertexX[3]) +
                                 " " + QByteArray::number(s.VertexY[3]) + "\n";
    // No title line is expected, because the CSV file had none.
    EXPECT_EQ(contentOf(saved),
              QByteArray("ОСТОВ 1\nВершин: 3\nВеса:\n- 4 1\n4 - 2\n1 2 -\nПоложения:\n") + positions);
    EXPECT_EQ(form->documentPath(), saved);
    // The offscreen platform hands no activation back after a dialog; a window system does.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // Ctrl+S now writes to the same file without asking; a changed weight goes with it.
    typeIntoCell(form->sg, 3, 1, "$B");
    ASSERT_EQ(form->sg->cells(3, 1), "$B");
    ModalAnswerer none(testsupport::acceptDialog);
    QTest::keyClick(form->sg, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(none.answered(), 0);
    // The hexadecimal $B is saved as decimal 11, in both halves of the matrix. The two-digit
    // weight widens each column to two characters, so shorter entries are padded on the left. Only
    // the start is compared, as positions follow.
    EXPECT_TRUE(contentOf(saved).startsWith("ОСТОВ 1\nВершин: 3\nВеса:\n -  4 11\n 4  -  2\n11  2  -\n"))
        << contentOf(saved).toStdString();
}

TEST_F(DocumentsTest, SavingAnOpenedFileUnchangedKeepsItsTitleAndNote) {
    const QString path = write("triangle.ostov", Triangle);
    form->openGraphFile(path);
    waitForCompute();
    const QString copy = folder() + "/copy.ostov";
    form->saveGraphFile(copy);
    EXPECT_EQ(contentOf(copy), QByteArray(Triangle));
}

TEST_F(DocumentsTest, ACellThatIsNoWeightStopsTheSaveBeforeTheDialog) {
    // No file has been opened or saved yet, so Ctrl+S would have to ask for a name; the bad cell
    // must be reported before that.
    typeIntoCell(form->sg, 2, 1, "abc");
    ModalAnswerer report(testsupport::acceptDialog);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return report.answered() == 1; }));
    EXPECT_EQ(report.texts(), QStringList{"'abc' is not a valid integer value."});
    EXPECT_EQ(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), nullptr);
}

TEST_F(DocumentsTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    const QString path = write("kept.ostov", "old");
    form->saveGraphFile(path);  // the start grid: 4 vertices without edges
    EXPECT_EQ(contentOf(path), "ОСТОВ 1\nВершин: 4\nВеса:\n- - - -\n- - - -\n- - - -\n- - - -\n");
    const QString missing = folder() + "/no such folder/g.ostov";
    // Called directly and not through a key, the save lets its error reach the caller as an
    // exception instead of a report window.
    try {
        form->saveGraphFile(missing);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const errors::ProgramError& e) {
        EXPECT_EQ(
            QString::fromStdString(e.message()),
            QString::fromUtf8("Файл «") + missing + QString::fromUtf8("» не сохранён: нет такой папки."));
    }
    // The document path still names the last successful save, not the failed target.
    EXPECT_EQ(form->documentPath(), path);
}

}  // namespace
