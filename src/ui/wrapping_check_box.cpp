/*
 * Breaks the caption at its spaces into lines that fit beside the indicator, measured with the
 * current font, and sets the result as the button's text. The unbroken caption is kept apart from
 * that text, so each resize or font change wraps it afresh and old breaks never pile up.
 */
#include "ui/wrapping_check_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui {

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), m_caption(caption) {}

void WrappingCheckBox::resizeEvent(QResizeEvent* event) {
    QCheckBox::resizeEvent(event);
    rewrap();
}

void WrappingCheckBox::changeEvent(QEvent* event) {
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        rewrap();
}

void WrappingCheckBox::rewrap() {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
                          style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const int available = width() - indicator - 2;
    const QFontMetrics metrics(font());
    QStringList lines;
    QString line;
    for (const QString& word : m_caption.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        // An empty line takes a word of whatever width, so a word wider than the room gets a line
        // to itself and no blank line is added.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > available) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    setText(lines.join(u'\n'));
}

}  // namespace ui
