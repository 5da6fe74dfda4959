// Stands for the framework's window size, which counts the window's frame: sizes a top-level
// widget so that the window with its frame has the given size, as soon as the platform reports
// the frame (Qt's own resize() sets the client area only).
#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace platform {

// The client size that gives the outer size with the given frame; never below 1 x 1.
QSize clientSizeFor(QSize outer, QMargins frame);

// Sizes `window` (a top-level widget) so that its frame geometry is `outer`. The frame is known
// only once the window is shown (a window manager adds it), so the client area is set to the
// outer size at once and shrunk by the frame when the window stands in its normal state with a
// frame the platform reports: at its first show, or when a maximized window is restored (once
// the manager's moves have settled), and again when the manager reports another frame later.
// A resize to another size makes the size the user's to change. A platform without a frame
// changes nothing more.
void setOuterSize(QWidget* window, QSize outer);

}  // namespace platform
