// The main program: the application, the one window, the event loop.
#include <QApplication>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/qt_translations.h"
#include "ui/tform1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::registerFontSubstitutes();
    for (const QString& missing : platform::installQtTranslations())
        std::fprintf(stderr, "Project1: Qt's Russian texts %s are not installed\n", qPrintable(missing));
    ui::TForm1 window;
    window.showMaximized();
    return application.exec();
}
