// The longest texts the editors take, in a weight cell and in the count box, under the running
// window: the report comes once, its text is the exact message, and what it shows quotes the
// text whole up to 1000 characters and shortened in its middle beyond.
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

#include "form_fixture.h"
#include "modal_answer.h"
#include "platform/report_text.h"

namespace {

using testsupport::ModalAnswerer;

const QChar Accent(0x0301);
const QString Ellipsis(QChar(0x2026));

QString accents(int length) {
    return QStringLiteral("1") + QString(length - 1, Accent);
}

struct LongText {
    const char* name;
    bool countBox;
    QString text;
    QString shownQuote;  // worked out by hand from the rule
};

void PrintTo(const LongText& row, std::ostream* out) {
    *out << row.name;
}

const LongText rows[] = {
    {"cellThousandAccents", false, accents(1000), accents(1000)},
    {"cellEditorLimit", false, accents(32767), accents(500) + Ellipsis + QString(499, Accent)},
    {"countThousandAccents", true, accents(1000), accents(1000)},
    {"countEditorLimit", true, accents(32767), accents(500) + Ellipsis + QString(499, Accent)},
    {"countLongDigits", true, QString(20000, u'4'), QString(500, u'4') + Ellipsis + QString(499, u'4')},
};

class LongTextReport : public uitest::FormFixture, public ::testing::WithParamInterface<LongText> {};

TEST_P(LongTextReport, ShowsTheQuoteWholeOrShortenedInItsMiddle) {
    const LongText& row = GetParam();
    QString shown;
    ModalAnswerer answerer(
        [&](QWidget* box) {
            if (auto* text = box->findChild<platform::ReportText*>(QStringLiteral("errorReportText")))
                shown = text->text();
            testsupport::acceptDialog(box);
        },
        2);
    if (row.countBox) {
        form->Edit1->setText(row.text);
        ASSERT_EQ(form->Edit1->text(), row.text) << "the box takes the whole text";
        QTest::mouseClick(form->SpeedButton6, Qt::LeftButton);
    } else {
        form->sg->setCells(3, 1, row.text);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.answered() > 0; }, 5000));
        QTest::qWait(50);
    }
    ASSERT_EQ(answerer.answered(), 1);
    EXPECT_EQ(answerer.texts().value(0), "'" + row.text + "' is not a valid integer value.");
    EXPECT_EQ(shown, "'" + row.shownQuote + "' is not a valid integer value.");
}

INSTANTIATE_TEST_SUITE_P(Editors, LongTextReport, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<LongText>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
