// The part of the help that needs Qt Help (and through it Qt SQL), seen through a small
// interface: the help engine over the written help file and the window that shows it. The
// program loads it from a library of its own (libproject1_help.so) when the help is first
// opened, so neither is loaded at start-up; tests and tools link the implementation
// (linked_help_viewer.h) and choose it with useHelpViewer.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <string>

#include "errors/program_error.h"

class QWidget;

namespace help {

class HelpViewer {
public:
    // Registers the compressed help file `qchPath` in a new collection file `collectionPath` and
    // returns the help window (a HelpWindow) showing `page`, not yet shown. Throws
    // errors::ProgramError with a Russian sentence when the collection cannot be made or the help
    // file is damaged.
    virtual std::unique_ptr<QWidget> makeHelpWindow(const QString& qchPath, const QString& collectionPath,
                                                    const QUrl& page) const = 0;

protected:
    ~HelpViewer() = default;
};

// The viewer the help opens with, and with it the compiled help ":/help/help.qch" that lies
// beside it: the one chosen with useHelpViewer, else libproject1_help.so's, loaded on the first
// call (looked for again after a failure). Throws errors::ProgramError with a Russian sentence
// when that library cannot be loaded.
const HelpViewer& helpViewer();

// Chooses the viewer that helpViewer() gives from now on.
void useHelpViewer(const HelpViewer& (*viewer)());

// Fails the opening: every such sentence starts the same way and then gives its reason.
[[noreturn]] inline void failToOpen(const char* reason) {
    throw errors::ProgramError(std::string("Не удалось открыть справку: ") + reason);
}

}  // namespace help
