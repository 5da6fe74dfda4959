/*
 * Swaps in a Qt message handler for the lifetime of a DisplayFailureExit object. The handler is a
 * plain function, so the list and the previous handler sit in file-level variables, which allows
 * one such object at a time. Any fatal message is taken for a display failure, so the object
 * should live only while the application object is made.
 */
#include "app/display_failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace app {
namespace {

// Owns copies of the strings, because the context's pointers need not outlive the handler call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* held = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            std::fprintf(stderr, "Project1: no display could be opened: DISPLAY is not set\n");
        else
            std::fprintf(stderr, "Project1: no display could be opened at DISPLAY=%s\n", display);
        std::fflush(stderr);
        // Nothing of the program exists yet; Qt's half-made objects are best left alone.
        std::_Exit(1);
    }
    held->push_back({type, context.file, context.function, context.category, context.line, text});
}

}  // namespace

DisplayFailureExit::DisplayFailureExit() {
    held = new std::vector<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

DisplayFailureExit::~DisplayFailureExit() {
    // Restored before the replay, so a message logged meanwhile cannot grow the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *held) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    delete held;
    held = nullptr;
}

}  // namespace app
