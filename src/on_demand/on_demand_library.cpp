/*
 * Finds an entry point by trying the candidate folders in turn; a library that loads but lacks the
 * symbol does not end the search, and the folder list is rebuilt on every call.
 */
#include "on_demand/on_demand_library.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace on_demand {

namespace {

QStringList libraryFolders() {
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QStringList arguments = QCoreApplication::arguments();
    // An argument without a slash names no folder. Links are followed, so a symlinked start yields
    // the real file's folder.
    if (!arguments.isEmpty() && arguments.first().contains(QLatin1Char('/'))) {
        const QFileInfo started(QFileInfo(arguments.first()).canonicalFilePath());
        if (started.exists())
            folders << started.absolutePath();
    }
    folders << QStringLiteral(PROJECT1_INSTALLED_LIBRARY_DIR) << QStringLiteral(PROJECT1_PACKAGE_LIBRARY_DIR);
    folders.removeDuplicates();
    return folders;
}

}  // namespace

QFunctionPointer resolveOnDemand(const QString& fileName, const char* symbol) {
    for (const QString& folder : libraryFolders()) {
        QLibrary library(folder + QLatin1Char('/') + fileName);
        if (library.load()) {
            if (QFunctionPointer entry = library.resolve(symbol))
                return entry;
        }
    }
    return nullptr;
}

}  // namespace on_demand
