// A program with the help open and a search running, ended the hard ways: a signal (SIGTERM,
// SIGINT, SIGHUP), or exit() from inside the event loop, as Qt ends a program whose X
// connection broke. It prints the help's folder on stdout and then waits.
//   help_exit_paths signal | exit
#include <QApplication>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/quit_signals.h"
#include "help/help_launcher.h"
#include "help/help_window.h"
#include "help/linked_help_viewer.h"

int main(int argc, char** argv) {
    if (argc != 2)
        return 64;
    const bool exitFromTheLoop = std::strcmp(argv[1], "exit") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    help::useHelpViewer(help::linkedHelpViewer);
    QApplication application(argc, argv);
    help::ProgramHelp programHelp;
    app::QuitOnSignals quitOnSignals;
    help::launcher().open();
    auto* input =
        help::launcher().helpWindow()->engine()->searchEngine()->queryWidget()->findChild<QLineEdit*>();
    if (input == nullptr)
        return 65;
    for (const char* words : {"остова", "вершин", "диагональ"}) {
        input->setText(QString::fromUtf8(words));
        QTest::keyClick(input, Qt::Key_Return);
    }
    std::printf("%s\n", qPrintable(help::launcher().folder()));
    std::fflush(stdout);
    if (exitFromTheLoop)
        QTimer::singleShot(0, [] { std::exit(1); });
    return application.exec();
}
