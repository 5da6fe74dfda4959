// Hostile texts in every text field of the window (a weight cell above the diagonal and the
// count box), typed, set or pasted: each ends in exactly one report with the conversion
// message quoting the whole text, and the window carries on.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QToolButton>

#include "form_fixture.h"
#include "modal_answer.h"
#include "qt_printers.h"

namespace {

using testsupport::ModalAnswerer;
using uitest::records;

// Short name for the "no edge" value, used in the expected exchange records.
constexpr int32_t D = graph::NoEdge;

enum class Field { WeightCell, CountBox };
enum class Entry {
    Typed,   // key presses, one per code point
    Set,     // control characters and sizes that no keyboard produces
    Pasted,  // the clipboard and Ctrl+V into the field's line editor
};

struct Hostile {
    const char* name;
    Field field;
    Entry entry;
    QString text;
};

// GoogleTest finds this overload by argument type and prints the row's name in its messages,
// instead of a dump of the struct.
void PrintTo(const Hostile& row, std::ostream* out) {
    *out << row.name;
}

// An octal escape takes at most three digits, so the literal is '1', NUL, '2'. The explicit length
// 3 is needed because a conversion that stops at the NUL would yield only "1".
QString withNul() {
    return QString::fromLatin1("1\0002", 3);
}

// These strings must stay above the table: objects at namespace scope in one file are initialised
// in order of definition, and the rows copy them.
const QString longDigits = QString(10000, u'7');
const QString longCyrillic = QString::fromUtf8("д").repeated(10000);

const Hostile rows[] = {
    {"cellLongDigits", Field::WeightCell, Entry::Set, longDigits},
    {"cellLongCyrillic", Field::WeightCell, Entry::Set, longCyrillic},
    {"cellLongTyped", Field::WeightCell, Entry::Typed, QString(2000, u'9')},
    {"cellCyrillic", Field::WeightCell, Entry::Typed, QString::fromUtf8("пять")},
    {"cellEmoji", Field::WeightCell, Entry::Typed, QString::fromUtf8("5\U0001F600")},
    {"cellCombiningMark", Field::WeightCell, Entry::Typed, QString::fromUtf8("5\u0301")},
    {"cellFullwidthDigits", Field::WeightCell, Entry::Typed, QString::fromUtf8("\uFF11\uFF12")},
    {"cellArabicIndicDigit", Field::WeightCell, Entry::Typed, QString::fromUtf8("\u0663")},
    {"cellTab", Field::WeightCell, Entry::Set, "\t5"},
    {"cellNul", Field::WeightCell, Entry::Set, withNul()},
    {"cellControlOne", Field::WeightCell, Entry::Set, "\x01"},
    {"cellMultiLine", Field::WeightCell, Entry::Set, "1\n2"},
    {"cellCarriageReturn", Field::WeightCell, Entry::Set, "1\r\n2"},
    // Qt's line editors keep a pasted line break in the text (Qt 6.4): the whole paste counts.
    {"cellPastedMultiLine", Field::WeightCell, Entry::Pasted, "1\n2"},
    {"countLongDigits", Field::CountBox, Entry::Set, longDigits},
    {"countLongCyrillic", Field::CountBox, Entry::Set, longCyrillic},
    {"countCyrillic", Field::CountBox, Entry::Typed, QString::fromUtf8("пять")},
    {"countEmoji", Field::CountBox, Entry::Typed, QString::fromUtf8("\U0001F600")},
    {"countCombiningMark", Field::CountBox, Entry::Typed, QString::fromUtf8("3\u0301")},
    {"countFullwidthDigit", Field::CountBox, Entry::Typed, QString::fromUtf8("\uFF13")},
    {"countTab", Field::CountBox, Entry::Set, "3\t"},
    {"countNul", Field::CountBox, Entry::Set, withNul()},
    {"countControlOne", Field::CountBox, Entry::Set, QString(QChar(0x01)) + "3"},
    {"countMultiLine", Field::CountBox, Entry::Set, "1\n2"},
    {"countPastedMultiLine", Field::CountBox, Entry::Pasted, "1\n2"},
};

// Walks the text by code point, not by QChar, so that a character outside the basic plane arrives
// in one key event. U+1F600, for example, takes two QChars, and walking those would send each
// surrogate half as a key of its own.
void typeCodePoints(QWidget* widget, const QString& text) {
    for (const char32_t point : text.toUcs4()) {
        // The range test comes first because a QChar cannot hold a code point above 0xFFFF.
        // Printable ASCII goes through keyClick, which works out the key from the character.
        if (point < 128 && QChar(point).isPrint()) {
            QTest::keyClick(widget, static_cast<char>(point));
            continue;
        }
        // These characters have no key code to send, so the event carries Key_unknown and the
        // editor takes the character from the event's text.
        const QString one = QString::fromUcs4(&point, 1);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, one, Qt::NoModifier);
    }
}

QString conversionReport(const QString& text) {
    return "'" + text + "' is not a valid integer value.";
}

// Runs once per table row. The two entry methods bring the row's text into its field by the chosen
// route, and the test then triggers the conversion and checks the single report.
class HostileInputTest : public uitest::FormFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    // Puts the text into cell (3, 1), above the diagonal, so that the save converts it when it
    // visits its mirror (1, 3).
    void enterIntoCell(const Hostile& row) {
        platform::StringGrid* grid = form->sg;
        switch (row.entry) {
            case Entry::Set:
                grid->setCells(3, 1, row.text);
                return;
            case Entry::Typed:
            case Entry::Pasted:
                grid->setFocus();
                // The model counts from zero, row first, and leaves out the heading row and
                // column, so index (0, 2) is the cell that setCells() addresses as (3, 1).
                grid->setCurrentIndex(grid->model()->index(0, 2));
                QTest::keyClick(grid, Qt::Key_F2);
                // A failed assertion here returns only from this helper, so the caller has to
                // check HasFatalFailure() before going on.
                ASSERT_NE(grid->cellEditor(), nullptr);
                // Selecting everything makes the first key or the paste replace what the cell
                // held, so the editor ends up with the row's text alone.
                QTest::keyClick(grid->cellEditor(), Qt::Key_A, Qt::ControlModifier);
                if (row.entry == Entry::Typed) {
                    typeCodePoints(grid->cellEditor(), row.text);
                } else {
                    QGuiApplication::clipboard()->setText(row.text);
                    QTest::keyClick(grid->cellEditor(), Qt::Key_V, Qt::ControlModifier);
                }
                QTest::keyClick(grid->cellEditor(), Qt::Key_Return);
                // The editor's disappearance shows that Return has ended the edit; reading the
                // cell earlier could still find the old content.
                ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->cellEditor() == nullptr; }));
                return;
        }
    }

    void enterIntoCountBox(const Hostile& row) {
        QLineEdit* box = form->Edit1;
        switch (row.entry) {
            case Entry::Set:
                box->setText(row.text);
                return;
            case Entry::Typed:
                box->setFocus();
                box->selectAll();
                // Deletes the selected count, so the typed characters go into an empty box. The
                // paste below needs no such step, as it replaces the selection.
                QTest::keyClick(box, Qt::Key_Backspace);
                typeCodePoints(box, row.text);
                return;
            case Entry::Pasted:
                box->setFocus();
                box->selectAll();
                QGuiApplication::clipboard()->setText(row.text);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                return;
        }
    }
};

TEST_P(HostileInputTest, EndsInTheConversionMessageOnce) {
    const Hostile& row = GetParam();
    if (row.field == Field::WeightCell) {
        enterIntoCell(row);
        if (HasFatalFailure())
            return;
        // Makes sure the entry route lost nothing, since a text shortened on the way would make
        // the later comparison with the report meaningless.
        ASSERT_EQ(form->sg->cells(3, 1), row.text) << "the cell holds the whole text";
        // The answerer has to exist before the compute starts, because the report is modal and
        // something must close it while the test waits.
        ModalAnswerer answerer(testsupport::acceptDialog, 2);
        computeUntilReported(answerer);
        ASSERT_EQ(answerer.answered(), 1);
        EXPECT_EQ(answerer.texts().value(0), conversionReport(row.text));
        EXPECT_FALSE(form->Timer2->enabled());
        EXPECT_EQ(form->sg->cells(1, 3), row.text) << "the mirror took the text unchanged";
        // The save reaches (1, 1) and (1, 2) first and writes "no edge" for both; the third cell,
        // (1, 3), takes the hostile text from its mirror and fails to convert, so exactly two
        // records remain.
        EXPECT_EQ(exchangeBytes(), records({D, D})) << "the records before the failing cell";
        EXPECT_EQ(cells(form->sr, 4), QStringList(16, "")) << "no growth";

        // Replacing the text at (3, 1) is enough to recover, although (1, 3) still holds the
        // hostile copy: the next save mirrors the 8 over it, and the result grid shows 8 there.
        form->sg->setCells(3, 1, "8");
        compute();
        EXPECT_EQ(form->sr->cells(1, 3), "8") << "the window carries on";
    } else {
        // This helper makes no fatal assertions, so no HasFatalFailure() check follows it; the
        // comparison below confirms that the text arrived.
        enterIntoCountBox(row);
        ASSERT_EQ(form->Edit1->text(), row.text);
        ModalAnswerer answerer(testsupport::acceptDialog, 2);
        QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);  // returns when the report has closed
        ASSERT_EQ(answerer.answered(), 1);
        EXPECT_EQ(answerer.texts().value(0), conversionReport(row.text));
        // A refused count must leave both the state and the grid alone: still 4 nodes, and 5
        // columns, which is one heading column plus one per node.
        EXPECT_EQ(form->graphState().NodeCount, 4);
        EXPECT_EQ(form->sg->colCount(), 5);
        EXPECT_EQ(form->Edit1->text(), row.text) << "the box keeps what it held";

        typeCount("3");
        QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
        EXPECT_EQ(form->graphState().NodeCount, 3) << "the window carries on";
    }
}

INSTANTIATE_TEST_SUITE_P(TextFields, HostileInputTest, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             // The row's name becomes part of the test's name, so it must be
                             // unique in the table and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
