/*
 * Lays the walkthrough out as a column of rows, a picture on the left and wrapped text on the
 * right. printWalkthrough hands paginate a layout that opens with the graph, runs methodSection
 * for the chosen methods and ends with the summary. Text is wrapped into a StepText before
 * anything is drawn, because stepRow must know the row's full height to decide on a page break.
 * The alternative tree in the summary reuses the same row with some of its text left empty.
 */
#include "paper/walkthrough_pages.h"

#include "paper/blocks.h"
#include "paper/labels.h"
#include "teaching/captions.h"
#include "teaching/russian.h"

namespace paper {

namespace {

constexpr double PictureWidth = 230;
constexpr double ColumnGap = 16;
constexpr double RowGap = 12;

QSizeF pictureSize() {
    return {PictureWidth, PictureWidth * StepPicture.height() / StepPicture.width()};
}

// The right column of a step: its name, the sentence, the running total and the pseudo-code line.
struct StepText {
    QStringList name, sentence, total, code;
    // The closing 8 is the two gaps of 4 that stepRow leaves after the sentence and after the
    // total; the two places must change together.
    double height() const {
        return lineHeight(fonts::bold()) * static_cast<double>(name.size()) +
               lineHeight(fonts::body()) * static_cast<double>(sentence.size() + total.size()) +
               lineHeight(fonts::mono()) * static_cast<double>(code.size()) + 8;
    }
};

// Wraps each part in the font it will be painted with, so the line counts used by height() match
// what stepRow paints.
StepText stepText(const pictures::Frame& frame, int position, int last, const QStringList& code,
                  double width) {
    StepText text;
    text.name = {QString::fromStdString(teaching::captions::stepName(position, last))};
    text.sentence = wrapLines(frame.sentence, fonts::body(), width);
    text.total = wrapLines(QString::fromStdString(teaching::captions::runningTotal(frame.total)),
                           fonts::body(), width);
    const QString line = frame.line >= 0 && frame.line < code.size() ? code[frame.line].trimmed() : QString();
    text.code =
        wrapLines(QString::fromStdString(teaching::captions::codeLine(frame.line + 1, line.toStdString())),
                  fonts::mono(), width);
    return text;
}

// Keeps a step's picture and text on one page by asking for the taller of the two. The top is read
// after need(), which may have moved to a new page.
void stepRow(Pages& pages, const pictures::Frame& frame, const StepText& text) {
    const QSizeF size = pictureSize();
    const double height = std::max(size.height(), text.height());
    pages.need(height);
    const double top = pages.y();
    const QRectF picture(QPointF(0, top), size);
    paintPicture(pages.painter(), frame.scene, picture, StepPicture);
    pages.placed(picture);
    const double left = PictureWidth + ColumnGap;
    double y = top;
    y += paintLines(pages.painter(), text.name, fonts::bold(), ink::Text, left, y);
    y += paintLines(pages.painter(), text.sentence, fonts::body(), ink::Text, left, y) + 4;
    y += paintLines(pages.painter(), text.total, fonts::body(), ink::Text, left, y) + 4;
    paintLines(pages.painter(), text.code, fonts::mono(), ink::Text, left, y);
    // Moves by the row's height and not by where the text ended, so short text cannot let the next
    // row overlap the picture.
    pages.advance(height + RowGap);
}

void methodSection(Pages& pages, const pictures::Walkthrough& walk) {
    const QStringList code = pictures::pseudoCode(walk.method());
    // Asks for roughly the heading, the listing and one picture at once, so that the heading is
    // not left at the foot of a page away from what it introduces.
    pages.need(lineHeight(fonts::subheading()) * 2 + lineHeight(fonts::mono()) * code.size() +
               pictureSize().height());
    pages.advance(6);
    paragraph(pages, walk.heading(), fonts::subheading());
    pages.advance(4);
    for (qsizetype i = 0; i < code.size(); ++i)
        paragraph(pages, QString::number(i + 1) + QLatin1String(": ") + code[i], fonts::mono());
    pages.advance(10);
    // What the picture and the gap leave over: on A4 with 15 mm margins about 510 - 230 - 16 = 264
    // points.
    const double width = pages.width() - PictureWidth - ColumnGap;
    // last() is itself a frame, so a walk whose last() is 7 prints 8 rows, from frame 0.
    for (int k = 0; k <= walk.last(); ++k)
        stepRow(pages, walk.frame(k), stepText(walk.frame(k), k, walk.last(), code, width));
}

void countLine(Pages& pages, const char* label, const QString& value) {
    paragraph(pages, labels::text(label) + QLatin1Char(' ') + value, fonts::body());
}

void summarySection(Pages& pages, const Lesson& lesson) {
    const teaching::Summary& summary = lesson.analysis().summary;
    pages.need(lineHeight(fonts::subheading()) + lineHeight(fonts::body()) * 6);
    pages.advance(6);
    paragraph(pages, QString::fromStdString(teaching::captions::summaryHeading()), fonts::subheading());
    pages.advance(4);
    countLine(pages, labels::TreeCount, QString::number(summary.minimumTreeCount));
    countLine(pages, labels::ComponentCount, QString::number(summary.components.size()));
    // An empty list prints the word for none, so the label does not stand without a value.
    countLine(pages, labels::Unreached,
              summary.unreachedFromOne.empty()
                  ? labels::text(labels::NoneOf)
                  : QString::fromStdString(teaching::vertexList(summary.unreachedFromOne)));
    pages.advance(6);
    for (const std::string& sentence : summary.sentences) {
        paragraph(pages, QString::fromStdString(sentence), fonts::body());
        pages.advance(2);
    }
    const auto other = pictures::Walkthrough::alternative(lesson.graph(), summary, lesson.positions());
    // The row with another tree appears only when the walkthrough supplies one.
    if (other) {
        pages.advance(8);
        const double width = pages.width() - PictureWidth - ColumnGap;
        // total and code stay empty and add no lines to the height; only the title and the
        // sentence stand beside the picture.
        StepText text;
        text.name = {other->scene.title};
        text.sentence = wrapLines(other->sentence, fonts::body(), width);
        stepRow(pages, *other, text);
    }
}

}  // namespace

QString footerText(const QDate& date) {
    return labels::text(labels::ProgramName) + labels::text(" · ") +
           date.toString(QStringLiteral("dd.MM.yyyy"));
}

Printed printWalkthrough(QPagedPaintDevice& device, const Lesson& lesson, Methods methods,
                         const QString& footer) {
    // The layout runs twice, so it must not change anything outside the Pages it is given.
    // Capturing by reference is enough because paginate finishes both runs before it returns.
    return paginate(device, footer, [&](Pages& pages) {
        paragraph(pages, labels::text(labels::WalkthroughHeading), fonts::heading());
        const QString title = titleLine(lesson.document());
        if (!title.isEmpty())
            paragraph(pages, title, fonts::subheading());
        pages.advance(8);
        graphBlock(pages, lesson);
        // Each test rules out only the other method, so Both passes the two of them and prints
        // Prim first. Prim's section follows the subject's chosen start, unlike the worksheet's
        // key, which uses the analysis's own trace.
        if (methods != Methods::Kruskal)
            methodSection(pages,
                          pictures::Walkthrough::prim(lesson.graph(), lesson.prim(), lesson.positions()));
        if (methods != Methods::Prim)
            methodSection(pages, pictures::Walkthrough::kruskal(lesson.graph(), lesson.analysis().kruskal,
                                                                lesson.positions()));
        summarySection(pages, lesson);
    });
}

}  // namespace paper
