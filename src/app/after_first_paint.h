// Work that has to wait until a window has shown itself: it runs once the first paint of the
// window (or of anything in it) has returned to the event loop, so it never delays the first
// frame the user sees.
#pragma once

#include <functional>

class QWidget;

namespace app {

// Runs `job` once, from the event loop, after the first paint of `window` or of one of its
// children has finished. Nothing runs if the window goes before it is painted. `job` must not
// throw.
void runAfterFirstPaint(QWidget* window, std::function<void()> job);

}  // namespace app
