/*
 * Fills the exposed area with the base colour, then has QHeaderView paint over only the part that
 * holds sections.
 */
#include "platform/string_grid_header.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

StringGridHeader::StringGridHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {}

void StringGridHeader::paintEvent(QPaintEvent* event) {
    // Where the last section ends in the viewport: 192 px of sections scrolled by 48 end at 144.
    const int end = length() - offset();
    const QRect sections = orientation() == Qt::Horizontal ? QRect(0, 0, end, viewport()->height())
                                                           : QRect(0, 0, viewport()->width(), end);
    {
        // This painter must end before QHeaderView opens its own on the viewport.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), palette().base());
    }
    const QRegion inside = event->region() & sections;
    if (inside.isEmpty())
        return;
    QPaintEvent clipped(inside);
    QHeaderView::paintEvent(&clipped);
}

}  // namespace platform
