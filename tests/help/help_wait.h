// Waiting in tests for the help engine's background work (contents, indexing, searching).
#pragma once

#include <functional>

namespace helptest {

// Handles events until `done` holds or `milliseconds` have passed; returns whether it holds.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 10000);

}  // namespace helptest
