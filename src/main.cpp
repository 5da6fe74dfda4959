// The main program: the application, the one window, the event loop.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/qt_translations.h"
#include "ui/tform1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The program's icon, drawn at build time (packaging/make_icons.cpp), on every window.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/project1-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
    platform::registerFontSubstitutes();
    for (const QString& missing : platform::installQtTranslations())
        std::fprintf(stderr, "Project1: Qt's Russian texts %s are not installed\n", qPrintable(missing));
    ui::TForm1 window;
    window.showMaximized();
    return application.exec();
}
