#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

// Where a window of `preferred` size goes on a screen whose free area is `available`: `inset`
// in from its top left corner, no larger than the area, and moved back inside where it would
// run over the right or bottom edge. Header-only, so the help's on-demand library can use it
// without linking the layer.
inline QRect placeOnScreen(const QRect& available, QSize preferred, int inset) {
    QRect rect(available.topLeft() + QPoint(inset, inset), preferred.boundedTo(available.size()));
    if (rect.right() > available.right())
        rect.moveRight(available.right());
    if (rect.bottom() > available.bottom())
        rect.moveBottom(available.bottom());
    return rect;
}

}  // namespace platform
