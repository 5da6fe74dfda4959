// The report of a very long text: the quote shown whole up to 1000 characters and shortened in
// its middle beyond, never splitting a character; the box keeps the exact message as its text
// and shows the shown one through a widget that holds all of it in its area.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "platform/error_report.h"
#include "platform/report_text.h"

namespace {

const QString Ellipsis(QChar(0x2026));

// ASCII, so that characters and QChars coincide and QString's own left/right are the oracle.
QString numbered(int length) {
    QString text;
    for (int i = 0; i < length; ++i) text += QChar(u'0' + i % 10);
    return text;
}

TEST(ShownQuote, WholeUpToAThousandCharactersElseItsEndsAroundAnEllipsis) {
    const struct {
        const char* name;
        QString quote;
        QString expected;
    } rows[] = {
        {"empty", "", ""},
        {"short", "12a", "12a"},
        {"exactlyAThousand", numbered(1000), numbered(1000)},
        {"oneMore", numbered(1001), numbered(1001).left(500) + Ellipsis + numbered(1001).right(499)},
        {"editorLimit", numbered(32767), numbered(32767).left(500) + Ellipsis + numbered(32767).right(499)},
    };
    for (const auto& row : rows) EXPECT_EQ(platform::shownQuote(row.quote), row.expected) << row.name;
}

TEST(ShownQuote, CountsCodePointsAndNeverSplitsAPair) {
    const QString emoji = QString::fromUtf8("\U0001F600");
    // 1000 emoji are 2000 QChars but 1000 characters: shown whole.
    EXPECT_EQ(platform::shownQuote(emoji.repeated(1000)), emoji.repeated(1000));
    const QString shown = platform::shownQuote(QStringLiteral("5") + emoji.repeated(1000));
    EXPECT_EQ(shown, QStringLiteral("5") + emoji.repeated(499) + Ellipsis + emoji.repeated(499));
    const QString accents = QStringLiteral("1") + QString(32766, QChar(0x0301));
    EXPECT_EQ(platform::shownQuote(accents),
              QStringLiteral("1") + QString(499, QChar(0x0301)) + Ellipsis + QString(499, QChar(0x0301)));
}

TEST(ErrorReportBox, KeepsTheExactTextAndShowsTheShownOneWhole) {
    const QString quote = QStringLiteral("1") + QString(32766, QChar(0x0301));
    const QString message = "'" + quote + "' is not a valid integer value";
    const QString shown = "'" + platform::shownQuote(quote) + "' is not a valid integer value";
    auto box = platform::makeErrorReport(nullptr, message, shown);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    EXPECT_EQ(box->text(), message + ".");
    auto* text = box->findChild<platform::ReportText*>(QStringLiteral("errorReportText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), shown + ".");
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the last lines are cut off";
    EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
    for (QLabel* label : box->findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisible() && label->text().contains(QChar(0x0301)))
            << "the long text is laid out twice";
}

TEST(ErrorReportBox, AShortMessageIsShownAsItIs) {
    auto box = platform::makeErrorReport(nullptr, "File access denied", "File access denied");
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    auto* text = box->findChild<platform::ReportText*>(QStringLiteral("errorReportText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "File access denied.");
    EXPECT_EQ(box->text(), "File access denied.");
    EXPECT_GE(text->width(), QFontMetrics(text->font()).horizontalAdvance("File access denied."))
        << "a short text is not wrapped";
}

}  // namespace

namespace {

// A long text is wrapped so that the text, the icon beside it and the margins around both take
// no more than half the screen's available width; a text that fits is not widened.
TEST(ErrorReportBox, ALongTextKeepsTheBoxWithinHalfTheScreen) {
    const struct {
        const char* name;
        QString message;
    } rows[] = {
        {"longWords", QString("word ").repeated(400).trimmed()},
        {"oneLongWord", QString(3000, QChar(u'x'))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto box = platform::makeErrorReport(nullptr, row.message, row.message);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        auto* text = box->findChild<platform::ReportText*>(QStringLiteral("errorReportText"));
        ASSERT_NE(text, nullptr);
        const int half = box->screen()->availableGeometry().width() / 2;
        const int limit = std::min(platform::ReportText::WrapWidth, std::max(half - 150, 150));
        EXPECT_EQ(text->sizeHint().width(), limit);
        EXPECT_LE(text->width(), limit);
        const int textRight = text->mapTo(box.get(), QPoint(text->width(), 0)).x();
        EXPECT_LE(textRight + box->layout()->contentsMargins().right(), half)
            << "text " << text->width() << " px ending at " << textRight << " of a box " << box->width()
            << " px wide";
    }
}

}  // namespace
