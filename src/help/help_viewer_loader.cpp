// The program's own makeHelpWindow: loads libproject1_help.so on first use and calls into it.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <QWidget>

#include "help/help_viewer.h"

namespace help {

namespace {

using MakeWindow = QWidget* (*)(const QString&, const QString&, const QUrl&);

// Where the library may be: beside the executable (the build tree, an installed program, and the
// launcher's copy in the user's own folder, which gets a copy of the library too); beside the
// file the program was started by; and in the folders the program is installed into by
// `cmake --install` and by its Debian package.
QStringList libraryFolders() {
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty() && arguments.first().contains(QLatin1Char('/'))) {
        const QFileInfo started(QFileInfo(arguments.first()).canonicalFilePath());
        if (started.exists())
            folders << started.absolutePath();
    }
    folders << QStringLiteral(PROJECT1_INSTALLED_LIBRARY_DIR) << QStringLiteral(PROJECT1_PACKAGE_LIBRARY_DIR);
    folders.removeDuplicates();
    return folders;
}

MakeWindow loadEntry() {
    static MakeWindow entry = nullptr;
    if (entry)
        return entry;
    for (const QString& folder : libraryFolders()) {
        // Never unloaded: the window's code must stay while any part of the help lives.
        QLibrary library(folder + QStringLiteral("/libproject1_help.so"));
        if (library.load()) {
            entry = reinterpret_cast<MakeWindow>(library.resolve("project1MakeHelpWindow"));
            if (entry)
                return entry;
        }
    }
    failToOpen("не найдена библиотека справки libproject1_help.so.");
}

}  // namespace

std::unique_ptr<QWidget> makeHelpWindow(const QString& qchPath, const QString& collectionPath,
                                        const QUrl& page) {
    return std::unique_ptr<QWidget>(loadEntry()(qchPath, collectionPath, page));
}

}  // namespace help
