// A program started without a usable display (DISPLAY unset, or naming no running X server):
// Qt reports that as a fatal error and aborts while the application object is made. While an
// object of this class lives, that fatal error becomes one line on stderr and exit status 1;
// the other messages of that moment are held and passed on once the object goes.
#pragma once

namespace app {

class DisplayFailureExit {
public:
    DisplayFailureExit();
    ~DisplayFailureExit();
    DisplayFailureExit(const DisplayFailureExit&) = delete;
    DisplayFailureExit& operator=(const DisplayFailureExit&) = delete;
};

}  // namespace app
