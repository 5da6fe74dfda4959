// Lets a font stand in for the application's font while a control is made, and keeps the
// application's font following the desktop's afterwards.
#pragma once

#include <QFont>

namespace platform {

// While it lives, `font` is the application's font for whatever Qt makes meanwhile; no widget is
// told of it. Qt's line edit lays its empty text out once in the application's font before it
// takes its own, and would load the desktop's default family at start only for that (about 6 %
// of the instructions of a start, docs/performance.md).
// Setting the application's font marks it as the program's, and Qt then no longer takes the
// desktop's font on a theme change; the first stand-in therefore installs a watcher that takes
// it on every theme change.
class ApplicationFontStandIn {
public:
    explicit ApplicationFontStandIn(const QFont& font);
    ~ApplicationFontStandIn();
    ApplicationFontStandIn(const ApplicationFontStandIn&) = delete;
    ApplicationFontStandIn& operator=(const ApplicationFontStandIn&) = delete;

private:
    QFont m_applicationFont;
};

}  // namespace platform
