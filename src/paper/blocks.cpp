/*
 * Measures and paints the pieces of a page: wrapped text, tables and scaled scenes. A paragraph is
 * wrapped first, its whole height is requested from Pages, and the height that paintLines returns
 * then advances the running position. With a null painter paintLines still returns its height,
 * while paintTable and paintPicture do nothing. Painting is wrapped in save and restore, so the
 * caller's pen, font and transform survive.
 */
#include "paper/blocks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <numeric>

namespace paper {

namespace {

// Pixel sizes: the painter works in points, so a pixel of the font is a point on the paper.
// Unhinted, the glyphs measure the same on the screen, in the PDF and on a printer.
QFont make(const char* family, int points, bool bold = false) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

namespace fonts {
QFont heading() {
    return make("Liberation Sans", 16, true);
}
QFont subheading() {
    return make("Liberation Sans", 12, true);
}
QFont body() {
    return make("Liberation Sans", 10);
}
QFont bold() {
    return make("Liberation Sans", 10, true);
}
QFont mono() {
    QFont font = make("Liberation Mono", 9);
    // Replaces the sans hint set by make, so a substitute for a missing family is sought among
    // fixed-pitch fonts.
    font.setStyleHint(QFont::Monospace);
    return font;
}
QFont small() {
    return make("Liberation Sans", 8);
}
QFont footer() {
    return make("Liberation Sans", 7);
}
}  // namespace fonts

QStringList wrapLines(const QString& text, const QFont& font, double width) {
    QStringList lines;
    // QTextLayout does not break at a newline character itself, so each part gets a layout of its
    // own.
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(part, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Trimming drops the space left at a break, but also any indentation the text had.
            lines << part.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (part.isEmpty())
            lines << QString();
    }
    return lines;
}

double lineHeight(const QFont& font) {
    return QFontMetricsF(font).lineSpacing();
}

double paintLines(QPainter* painter, const QStringList& lines, const QFont& font, const QColor& colour,
                  double left, double top) {
    const double step = lineHeight(font);
    if (painter) {
        const double ascent = QFontMetricsF(font).ascent();
        painter->save();
        painter->setFont(font);
        painter->setPen(colour);
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter->drawText(QPointF(left, top + ascent + step * static_cast<double>(i)), lines[i]);
        painter->restore();
    }
    return step * static_cast<double>(lines.size());
}

void paragraph(Pages& pages, const QString& text, const QFont& font, const QColor& colour, double indent) {
    const QStringList lines = wrapLines(text, font, pages.width() - indent);
    // Room is requested before y() is read, since the request may move the running position to a
    // new page.
    pages.need(lineHeight(font) * static_cast<double>(lines.size()));
    pages.advance(paintLines(pages.painter(), lines, font, colour, indent, pages.y()));
}

double Table::width() const {
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

void paintTable(QPainter* painter, const Table& table, const QPointF& topLeft) {
    if (!painter)
        return;
    painter->save();
    QFont header = table.font;
    header.setBold(true);
    double y = topLeft.y();
    for (size_t r = 0; r < table.rows.size(); ++r) {
        double x = topLeft.x();
        for (size_t c = 0; c < table.widths.size(); ++c) {
            const QRectF cell(x, y, table.widths[c], table.rowHeight);
            painter->setPen(QPen(ink::Rule, 0.5));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(cell);
            const bool strong = r == 0 || (table.headerColumn && c == 0);
            // A row shorter than the widths still gets its empty cells framed; entries beyond the
            // last width are not painted.
            if (c < static_cast<size_t>(table.rows[r].size())) {
                painter->setFont(strong ? header : table.font);
                painter->setPen(strong ? ink::Text : table.colour);
                painter->drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine,
                                  table.rows[r][static_cast<qsizetype>(c)]);
            }
            x += table.widths[c];
        }
        y += table.rowHeight;
    }
    painter->restore();
}

void paintPicture(QPainter* painter, const pictures::Scene& scene, const QRectF& target,
                  const QSizeF& logical) {
    if (!painter)
        return;
    painter->save();
    painter->translate(target.topLeft());
    // A 230 by 170 target for a 460 by 340 scene scales by 0.5 both ways; differing proportions
    // would stretch it. Neither logical side may be zero.
    painter->scale(target.width() / logical.width(), target.height() / logical.height());
    pictures::paintScene(*painter, scene, QRectF(QPointF(0, 0), logical));
    painter->restore();
    // The frame is drawn after the transform is undone, so its pen stays half a point wide, and it
    // lies over the scene's edge.
    painter->save();
    painter->setPen(QPen(ink::Rule, 0.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(target);
    painter->restore();
}

}  // namespace paper
