// The main program: the application, the one window, the event loop.
#include <QApplication>
#include <cstdio>
#include <optional>

#include "app/after_first_paint.h"
#include "app/display_failure.h"
#include "app/fonts.h"
#include "app/qt_translations.h"
#include "app/quit_signals.h"
#include "help/help_folder.h"
#include "help/help_launcher.h"
#include "program_icon.h"
#include "ui/tform1.h"

int main(int argc, char** argv) {
    std::optional<app::DisplayFailureExit> noDisplay(std::in_place);
    QApplication application(argc, argv);
    noDisplay.reset();
    // Declared after the application, so the help (and its folder) goes before Qt does.
    help::ProgramHelp programHelp;
    app::QuitOnSignals quitOnSignals;
    app::registerFontSubstitutes();
    for (const QString& missing : app::installQtTranslations())
        std::fprintf(stderr, "Project1: Qt's Russian texts %s are not installed\n", qPrintable(missing));
    ui::TForm1 window;
    window.showMaximized();
    // The program's icon, drawn at build time (packaging/make_icons.cpp), on every window; its
    // pixels become pixmaps only when the window system asks for them. Given once the window
    // exists, it reaches the window system once: Qt hands a new window its icon twice, when it
    // makes the native window and again as the widget takes it over.
    QApplication::setWindowIcon(app::staticIcon(programIconPictures()));
    // Once the window is up: help folders that earlier runs left behind.
    app::runAfterFirstPaint(&window, [] { help::sweepStaleFolders(help::temporaryBase()); });
    return application.exec();
}
