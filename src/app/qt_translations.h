// Qt's own texts in Russian: the context menus of edit boxes and cells, the scroll-bar menus,
// the standard dialogs and the help's search pane, from Qt's translation catalogues. The
// program is Russian whatever the user's locale, so they are installed always.
#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QStringList>

namespace app {

// Installs qtbase_ru and qt_help_ru from `folder` (by default Qt's translations folder) into the
// application. Returns the catalogues that are not there; the program then goes on with Qt's
// English texts for them. Each catalogue is read when Qt first asks it for a text: Qt needs
// none at start, and reading them there would map pages of their 200 KB for nothing. The program's
// own texts do not pass through Qt's translation, so they stay as they are.
// A catalogue is read inside Qt's translation lock, which reading it takes once more; a
// translator installed, removed or destroyed on another thread at that moment would wait on it
// for ever. So translators are installed here, at start, before any other thread exists, and
// nowhere else.
QStringList installQtTranslations(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace app
