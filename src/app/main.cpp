// The main program: the application, the one window, the event loop.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/display_failure.h"
#include "app/fonts.h"
#include "app/handout_command.h"
#include "app/qt_translations.h"
#include "app/quit_signals.h"
#include "app/window_icon.h"
#include "help/help_folder.h"
#include "help/help_launcher.h"
#include "ui/tform1.h"

int main(int argc, char** argv) {
    if (app::asksForHandout(std::vector<std::string>(argv, argv + argc)))
        return app::runHandoutCommand(argc, argv);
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
    app::openAtStart(window, app::fileToOpen(QCoreApplication::arguments()));
    window.showMaximized();
    QApplication::setWindowIcon(app::iconFromPixels(app::programIconPictures()));
    // Help folders that earlier runs left behind.
    help::sweepStaleFolders(help::temporaryBase());
    return application.exec();
}
