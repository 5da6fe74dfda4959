// The program's command line: `Project1 [FILE]` opens the graph file in the window at start.
#pragma once

#include <QString>
#include <QStringList>

namespace ui {
class TForm1;
}

namespace app {

// The file that the arguments (program name first, Qt's own options already taken out) name:
// the first one; further ones are ignored with a line on standard error. Empty for none.
QString fileToOpen(const QStringList& arguments);

// Opens `path` in the window once the window has been activated for the first time, after its
// activation handler has filled the weight grid; a file that does not open is reported in the
// window's error report. Does nothing for an empty path.
void openAtStart(ui::TForm1& window, const QString& path);

}  // namespace app
