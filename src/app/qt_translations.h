// Qt's own texts in Russian: the context menus of edit boxes and cells, the scroll-bar menus,
// the standard dialogs and the help's search pane, from Qt's translation catalogues. The
// program is Russian whatever the user's locale, so they are installed always.
#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QStringList>

namespace app {

// Loads qtbase_ru and qt_help_ru from `folder` (by default Qt's translations folder) and
// installs them into the application. Returns the catalogues that are missing or cannot be
// read; the program then goes on with Qt's English texts for them. The program's own texts do
// not pass through Qt's translation, so they stay as they are. Call at start, before any other
// thread exists: Qt's translation lock does not allow installing translators beside threads that
// translate.
QStringList installQtTranslations(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace app
