/*
 * Gives each Qt catalogue its own translator and collects the names that fail to load.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

QStringList installQtTranslations(const QString& folder) {
    QStringList missing;
    for (const QString& catalogue : {QStringLiteral("qtbase_ru"), QStringLiteral("qt_help_ru")}) {
        // The application as parent keeps an installed translator alive until it goes.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(catalogue, folder)) {
            QCoreApplication::installTranslator(translator);
        } else {
            delete translator;
            missing << catalogue;
        }
    }
    return missing;
}

}  // namespace app
