// The entry point of libproject1_help.so, which the program looks up by this unmangled name.
#include <QWidget>

#include "help/help_viewer.h"

// Returns the window that help::makeHelpWindow makes, the caller owning it; throws as it does.
extern "C" Q_DECL_EXPORT QWidget* project1MakeHelpWindow(const QString& qchPath,
                                                         const QString& collectionPath, const QUrl& page) {
    return help::makeHelpWindow(qchPath, collectionPath, page).release();
}
