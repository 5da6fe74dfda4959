#include <QHelpEngine>

#include "help/help_window.h"
#include "help/linked_help_viewer.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerHelpDocument() {
    Q_INIT_RESOURCE(help_document);
}

namespace help {

namespace {

class LinkedHelpViewer final : public HelpViewer {
public:
    std::unique_ptr<QWidget> makeHelpWindow(const QString& qchPath, const QString& collectionPath,
                                            const QUrl& page) const override {
        auto engine = std::make_unique<QHelpEngine>(collectionPath);
        // Qt 6 opens collections read-only by default, and then refuses to register anything.
        engine->setReadOnly(false);
        if (!engine->setupData())
            failToOpen("не удаётся создать файл коллекции справки во временной папке.");
        if (!engine->registerDocumentation(qchPath))
            failToOpen("файл справки повреждён.");
        // Registering changes the collection; setting up again rebuilds the contents from it.
        if (!engine->setupData() || engine->fileData(page).isEmpty())
            failToOpen("файл справки повреждён.");
        // The window builds the search index itself, once it listens for the indexer's end.
        return std::make_unique<HelpWindow>(engine.release(), page);
    }
};

}  // namespace

const HelpViewer& linkedHelpViewer() {
    static const LinkedHelpViewer viewer = [] {
        registerHelpDocument();
        return LinkedHelpViewer();
    }();
    return viewer;
}

}  // namespace help
