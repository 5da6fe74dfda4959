/*
 * Draws a fixed list of code lines and marks the current one with a band, an arrow and bold type.
 * The size hint, the repaint areas and the painting share the same row geometry, so a change of
 * line height reaches all of them.
 */
#include "teaching_window/pseudo_code_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "teaching/captions.h"

namespace teaching_window {

namespace {

constexpr int Pad = 4;
constexpr int Gutter = 20;  // room for the arrow
const QColor Band{0xFF, 0xE9, 0xA8};

}  // namespace

PseudoCodeView::PseudoCodeView(const QStringList& lines, QWidget* parent) : QWidget(parent), m_lines(lines) {
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(13);
    setFont(mono);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A new font size changes the size hint, so the layout is told through updateGeometry as well as
// the view being repainted.
void PseudoCodeView::setCompact(bool compact) {
    QFont mono = font();
    mono.setPixelSize(compact ? 12 : 13);
    setFont(mono);
    updateGeometry();
    update();
}

int PseudoCodeView::lineHeight() const {
    return fontMetrics().height() + 4;
}

// Measures in bold, since any line may become current and would be cut off if the width came from
// the regular font. With a row height of 20 and a widest line of 200, three lines still give 7
// rows: 228 by 148.
QSize PseudoCodeView::sizeHint() const {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int width = 0;
    for (const QString& line : m_lines) width = std::max(width, metrics.horizontalAdvance(line));
    // Seven lines, the longer of the two methods, so that pictures side by side are as tall.
    const int rows = std::max(7, static_cast<int>(m_lines.size()));
    return {Gutter + width + 2 * Pad, rows * lineHeight() + 2 * Pad};
}

// Rows count from 0 below the top padding: with a height of 20, row 2 starts at 4 + 40 = 44.
QRect PseudoCodeView::rowRect(int line) const {
    const int h = lineHeight();
    return {0, Pad + line * h, width(), h};
}

void PseudoCodeView::setCurrentLine(int line) {
    if (line == m_line)
        return;
    // Only the line that loses the mark and the one that gets it are painted again.
    if (m_line >= 0)
        update(rowRect(m_line));
    if (line >= 0)
        update(rowRect(line));
    m_line = line;
    setAccessibleDescription(
        line >= 0 && line < m_lines.size()
            ? QString::fromStdString(teaching::captions::codeLine(line + 1, m_lines[line].toStdString()))
            : QString());
}

void PseudoCodeView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int h = lineHeight();
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < m_lines.size(); ++i) {
        // Rows outside the area to be repainted are skipped, which lets setCurrentLine redraw just
        // two of them.
        const QRect row = rowRect(i);
        if (!event->rect().intersects(row))
            continue;
        const bool current = i == m_line;
        if (current) {
            painter.fillRect(row, Band);
            painter.setFont(bold);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(Pad, row.top(), Gutter, h), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("▶"));
        } else {
            // The painter keeps its font between rows, so the regular one must be set again after
            // the bold row.
            painter.setFont(font());
            painter.setPen(palette().color(QPalette::WindowText));
        }
        painter.drawText(row.adjusted(Pad + Gutter, 0, -Pad, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_lines[i]);
    }
}

}  // namespace teaching_window
