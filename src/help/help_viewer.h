// The part of the help that needs Qt Help (and through it Qt SQL): the help engine over the
// written help file and the window that shows it. The program loads it as a library of its own
// (libproject1_help.so) when the help is first opened, so neither is loaded at start-up; tests
// and tools link it in directly.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <stdexcept>
#include <string>

class QWidget;

namespace help {

// Makes the help's part of the program ready, and with it the compiled help ":/help/help.qch":
// the program loads the help's library here. Throws std::runtime_error with a Russian sentence
// when that library cannot be loaded.
void prepareHelpViewer();

// Registers the compressed help file `qchPath` in a new collection file `collectionPath` and
// returns the help window (a HelpWindow) showing `page`, not yet shown. Throws
// std::runtime_error with a Russian sentence when the collection cannot be made, the help file
// is damaged, or the help's library cannot be loaded.
std::unique_ptr<QWidget> makeHelpWindow(const QString& qchPath, const QString& collectionPath,
                                        const QUrl& page);

// Fails the opening: every such sentence starts the same way and then gives its reason.
[[noreturn]] inline void failToOpen(const char* reason) {
    throw std::runtime_error(std::string("Не удалось открыть справку: ") + reason);
}

}  // namespace help
