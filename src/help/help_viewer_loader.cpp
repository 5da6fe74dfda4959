// The program's own prepareHelpViewer and makeHelpWindow: load libproject1_help.so on first use
// and call into it.
#include <QWidget>

#include "help/help_viewer.h"
#include "on_demand/on_demand_library.h"

namespace help {

namespace {

using MakeWindow = QWidget* (*)(const QString&, const QString&, const QUrl&);

MakeWindow loadEntry() {
    static MakeWindow entry = nullptr;  // looked for again after a failure
    if (!entry)
        entry = reinterpret_cast<MakeWindow>(
            on_demand::resolveOnDemand(QStringLiteral("libproject1_help.so"), "project1MakeHelpWindow"));
    if (!entry)
        failToOpen("не найдена библиотека справки libproject1_help.so.");
    return entry;
}

}  // namespace

// Loading the library also registers the compiled help that lies in it: the resource's own
// initialiser runs as the library is loaded.
void prepareHelpViewer() {
    loadEntry();
}

std::unique_ptr<QWidget> makeHelpWindow(const QString& qchPath, const QString& collectionPath,
                                        const QUrl& page) {
    return std::unique_ptr<QWidget>(loadEntry()(qchPath, collectionPath, page));
}

}  // namespace help
