// Qt's own texts in Russian: the context menus of edit boxes and cells, the scroll-bar menus,
// the standard dialogs and the help's search pane, from Qt's translation catalogues. The
// program is Russian whatever the user's locale, so they are loaded always.
#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace platform {

// Installs qtbase_ru and qt_help_ru from Qt's translations folder (QLibraryInfo's
// TranslationsPath) into the application. Returns the catalogues that could not be loaded;
// the program then goes on with Qt's English texts for them. The program's own texts do not
// pass through Qt's translation, so they stay as they are.
inline QStringList installQtTranslations() {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QStringList missing;
    for (const QString& catalogue : {QStringLiteral("qtbase_ru"), QStringLiteral("qt_help_ru")}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(catalogue, folder))
            QCoreApplication::installTranslator(translator);
        else {
            missing << catalogue;
            delete translator;
        }
    }
    return missing;
}

}  // namespace platform
