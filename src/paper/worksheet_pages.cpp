/*
 * Prints the student's sheet and its answer key through the same functions, with the flag `filled`
 * choosing between blanks and answers, so the two keep the same order of tasks. worksheet() runs
 * the blocks from the name line to the questions, and each block reserves its room, draws and
 * advances. The what-if questions come from askedEdges, which depends only on the analysis, so
 * sheet and key ask about the same edges. printWorksheets prints the blank sheets first and then
 * the keys.
 */
#include "paper/worksheet_pages.h"

#include <QFontMetricsF>
#include <algorithm>

#include "paper/blocks.h"
#include "paper/labels.h"
#include "teaching/captions.h"
#include "teaching/russian.h"
#include "teaching/sentences.h"

namespace paper {

namespace {

// Widths for number, edge, weight and running total, 228 points together. The key sets two tables
// side by side: 228 + 20 + 228 = 476, within the roughly 510 points of an A4 page with 15 mm
// margins.
const std::vector<double> OrderColumns{24, 70, 44, 90};
constexpr double TableGap = 20;

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

void nameLine(Pages& pages) {
    const QFont font = fonts::body();
    const double height = lineHeight(font) + 10;
    pages.need(height);
    const double top = pages.y();
    QPainter* painter = pages.painter();
    const double classLeft = pages.width() * 0.7;
    paintLines(painter, {labels::text(labels::StudentName)}, font, ink::Text, 0, top);
    paintLines(painter, {labels::text(labels::StudentClass)}, font, ink::Text, classLeft, top);
    // Only the drawing depends on the painter; need() and advance() also run while counting, or
    // the two runs would break pages differently.
    if (painter) {
        const double base = top + lineHeight(font);
        const QFontMetricsF metrics(font);
        painter->save();
        painter->setPen(QPen(ink::Rule, 0.5));
        // Each rule starts 6 points after its label's measured width, and the first stops 16
        // points short of the class label.
        painter->drawLine(QPointF(metrics.horizontalAdvance(labels::text(labels::StudentName)) + 6, base),
                          QPointF(classLeft - 16, base));
        painter->drawLine(
            QPointF(classLeft + metrics.horizontalAdvance(labels::text(labels::StudentClass)) + 6, base),
            QPointF(pages.width(), base));
        painter->restore();
    }
    pages.advance(height);
}

// The order table: `rows` empty rows for the student, or the steps of a method in the key.
struct OrderRow {
    teaching::Edge edge;
    // The sum of the weights once this edge has been added.
    int64_t total = 0;
};

// The number of rows comes from the caller and not from the steps, so the blank table does not
// give away how many edges the answer has. In the key, rows beyond the last step hold only their
// number: with 5 vertices in two components there are 4 rows but 3 edges.
Table orderTable(const std::vector<OrderRow>& steps, int rows, bool filled) {
    Table table;
    table.font = fonts::small();
    table.widths = OrderColumns;
    table.colour = filled ? ink::Answer : ink::Text;
    table.rows.push_back({labels::text(labels::OrderNumber), labels::text(labels::OrderEdge),
                          labels::text(labels::OrderWeight), labels::text(labels::OrderTotal)});
    for (int k = 0; k < rows; ++k) {
        QStringList row{QString::number(k + 1)};
        if (filled && k < static_cast<int>(steps.size()))
            row << text(teaching::edgeName(steps[k].edge)) << text(teaching::number(steps[k].edge.weight))
                << text(teaching::number(steps[k].total));
        table.rows.push_back(row);
    }
    return table;
}

// Each step of the trace gives a row, since it records a chosen edge; Kruskal's trace has to be
// filtered instead.
std::vector<OrderRow> primRows(const teaching::PrimTrace& trace) {
    std::vector<OrderRow> rows;
    for (const teaching::PrimStep& step : trace.steps) rows.push_back({step.chosen, step.totalAfter});
    return rows;
}

std::vector<OrderRow> kruskalRows(const teaching::KruskalTrace& trace) {
    std::vector<OrderRow> rows;
    // Rejected edges are left out because the task asks only for the edges added to the tree.
    for (const teaching::KruskalStep& step : trace.steps)
        if (step.accepted)
            rows.push_back({step.edge, step.totalAfter});
    return rows;
}

// The blank sheet gets one table without a heading, as the student may use either method; the key
// shows both orders, each under its method's name.
void orderSection(Pages& pages, const Lesson& lesson, bool filled) {
    paragraph(pages, labels::text(labels::OrderTask), fonts::body());
    pages.advance(4);
    const teaching::Analysis& analysis = lesson.analysis();
    // A spanning tree of n vertices has n - 1 edges, so 6 vertices give 5 rows; a single vertex
    // still gets one row.
    const int rows = std::max(1, lesson.graph().n - 1);
    // Uses the analysis's Prim trace, not lesson.prim(), so a start chosen for the walkthrough
    // does not change the key.
    std::vector<Table> tables{orderTable(primRows(analysis.prim), rows, filled)};
    QStringList headings;
    if (filled) {
        tables.push_back(orderTable(kruskalRows(analysis.kruskal), rows, true));
        headings << text(teaching::captions::primHeading(analysis.prim.start))
                 << text(teaching::captions::kruskalHeading());
    }
    const double headingHeight = headings.isEmpty() ? 0 : lineHeight(fonts::small()) + 2;
    // The first table's height stands for both, because they are built with the same number of
    // rows and the same font.
    pages.need(headingHeight + tables.front().height());
    double left = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        if (!headings.isEmpty())
            paintLines(pages.painter(), {headings[static_cast<qsizetype>(i)]}, fonts::small(), ink::Answer,
                       left, pages.y());
        paintTable(pages.painter(), tables[i], QPointF(left, pages.y() + headingHeight));
        // With widths of 228 and a gap of 20, the second table starts at 248.
        left += tables[i].width() + TableGap;
    }
    pages.advance(headingHeight + tables.front().height() + 12);
}

// A question, then its answer in the key's ink or a line to write it on.
void question(Pages& pages, const QString& asked, const QStringList& answers, bool filled) {
    const QFont font = fonts::body();
    paragraph(pages, asked, font);
    const QString label = labels::text(labels::Answer) + QLatin1Char(' ');
    // The label is measured with its trailing space, so the writing line begins just after it.
    const double labelWidth = QFontMetricsF(font).horizontalAdvance(label);
    // On the blank sheet the answers passed in are ignored, so callers can build them the same way
    // for sheet and key.
    if (!filled) {
        const double height = lineHeight(font) + 8;
        pages.need(height);
        paintLines(pages.painter(), {label}, font, ink::Text, 0, pages.y() + 4);
        if (QPainter* painter = pages.painter()) {
            painter->save();
            painter->setPen(QPen(ink::Rule, 0.5));
            const double base = pages.y() + 4 + lineHeight(font);
            painter->drawLine(QPointF(labelWidth, base), QPointF(pages.width(), base));
            painter->restore();
        }
        pages.advance(height + 6);
        return;
    }
    pages.advance(2);
    // Only the first answer carries the label; the others follow as paragraphs of their own.
    for (qsizetype i = 0; i < answers.size(); ++i)
        paragraph(pages, (i == 0 ? label : QString()) + answers[i], font, ink::Answer);
    pages.advance(8);
}

void questions(Pages& pages, const Lesson& lesson, bool filled) {
    const teaching::Summary& summary = lesson.analysis().summary;
    QStringList total{text(teaching::number(summary.forestTotal))};
    // With one component its weight would only repeat the total, so the parts are listed from two
    // components on.
    if (summary.components.size() > 1)
        for (const teaching::Component& c : summary.components)
            total << text(teaching::sentences::component(c));
    question(pages, labels::text(labels::TotalQuestion), total, filled);
    // For a unique tree the key reads «да; Минимальных остовов: 1».
    question(pages, labels::text(labels::UniqueQuestion),
             {labels::text(summary.unique ? labels::Yes : labels::No) + QLatin1String("; ") +
              labels::text(labels::TreeCount) + QLatin1Char(' ') + QString::number(summary.minimumTreeCount)},
             filled);
    const std::vector<teaching::WhatIf> asked = askedEdges(lesson.analysis());
    if (asked.empty())
        return;
    paragraph(pages, labels::text(labels::WhatIfTask), fonts::body());
    pages.advance(4);
    for (size_t i = 0; i < asked.size(); ++i) {
        const teaching::WhatIf& w = asked[i];
        // askedEdges lets through just two kinds, so whatever is not a tree edge here is an
        // outside edge that can enter.
        const char* form =
            w.kind == teaching::WhatIfKind::TreeEdgeStaysUpTo ? labels::StaysUpTo : labels::EntersBelow;
        // Counts on from the Cyrillic «а», whose neighbours in Unicode follow the alphabet: the
        // three possible questions become а), б) and в).
        const QString letter = QString(QChar(0x0430 + static_cast<int>(i))) + QLatin1String(") ");
        // The key gives the threshold first, then the core's sentence explaining it.
        question(pages, letter + labels::text(form).arg(text(teaching::edgeWithWeight(w.edge))),
                 {text(teaching::number(w.threshold)), text(w.sentence)}, filled);
    }
}

void worksheet(Pages& pages, const Lesson& lesson, bool filled) {
    paragraph(pages, labels::text(filled ? labels::KeyHeading : labels::WorksheetHeading), fonts::heading());
    const QString title = titleLine(lesson.document());
    if (!title.isEmpty())
        paragraph(pages, title, fonts::subheading());
    pages.advance(8);
    nameLine(pages);
    pages.advance(4);
    graphBlock(pages, lesson);
    orderSection(pages, lesson, filled);
    questions(pages, lesson, filled);
}

}  // namespace

// Makes three passes over the what-ifs, each adding at most one: a tree edge, an outside edge,
// then the first of either kind not yet taken. If the replaceable ones are tree edges A and B and
// then outside edge C, the result is A, C, B. With A and B alone the second pass finds nothing and
// the result is A, B; with none it is empty and the task is left out.
std::vector<teaching::WhatIf> askedEdges(const teaching::Analysis& analysis) {
    std::vector<teaching::WhatIf> asked;
    // Without a partner there is no other edge to swap with, so such an entry makes no question.
    auto replaceable = [](const teaching::WhatIf& w) {
        return w.partner && (w.kind == teaching::WhatIfKind::TreeEdgeStaysUpTo ||
                             w.kind == teaching::WhatIfKind::EntersBelow);
    };
    auto take = [&](auto&& wanted) {
        for (const teaching::WhatIf& w : analysis.whatIfs)
            if (replaceable(w) && wanted(w) &&
                std::none_of(asked.begin(), asked.end(),
                             [&](const teaching::WhatIf& a) { return a.edge == w.edge; })) {
                asked.push_back(w);
                // Ends the pass at its first match, which keeps the list at three or fewer.
                return;
            }
    };
    take([](const teaching::WhatIf& w) { return w.kind == teaching::WhatIfKind::TreeEdgeStaysUpTo; });
    take([](const teaching::WhatIf& w) { return w.kind == teaching::WhatIfKind::EntersBelow; });
    take([](const teaching::WhatIf&) { return true; });
    return asked;
}

// Three lessons with keys give sheets 1 to 3 and then keys 1 to 3, each starting a page, so the
// keys can be separated from the sheets. An empty list still yields one page, with only the footer
// on it.
Printed printWorksheets(QPagedPaintDevice& device, const std::vector<Lesson>& lessons, bool withKeys,
                        const QString& footer) {
    return paginate(device, footer, [&](Pages& pages) {
        // Must live inside the layout: it starts afresh in each of paginate's two runs. Kept
        // outside, it would already be false when painting began and add a page that was not
        // counted.
        bool first = true;
        for (int pass = 0; pass < (withKeys ? 2 : 1); ++pass)
            for (const Lesson& lesson : lessons) {
                if (!first)
                    pages.newPage();
                first = false;
                worksheet(pages, lesson, pass == 1);
            }
    });
}

}  // namespace paper
