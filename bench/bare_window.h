// A plain Qt window holding the same kinds of controls as TForm1 at the same places: a scroll
// area over the content with two table views, a line edit, three labels, a tool button, a check
// box, a push button, two picture labels, the help badge and a tiny focusable widget. It is the
// yardstick that the start-up benchmark measures the real window against.
#pragma once

#include <QScrollArea>

namespace bench {

class BareWindow : public QScrollArea {
public:
    // `badgeJpeg` is shown through Qt's own image reader, as a plain Qt program would show it.
    BareWindow(const QByteArray& badgeJpeg, QWidget* parent = nullptr);
};

}  // namespace bench
