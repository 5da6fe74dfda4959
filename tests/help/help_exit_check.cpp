// The program-wide help is released with the application: after the application object is
// destroyed the help window is gone and the private temporary folder is removed. It goes before
// Qt SQL closes every connection at the application's end, so that the help's threads never
// use a connection closed under them. A program of its own, because only a program can end its
// application object.
#include <QApplication>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QSqlDatabase>
#include <cstdio>

#include "help/help_launcher.h"
#include "help/help_window.h"
#include "help/linked_help_viewer.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    help::useHelpViewer(help::linkedHelpViewer);
    QString folder;
    qsizetype connectionsAtRelease = -1;
    {
        QApplication application(argc, argv);
        help::launcher().open();
        folder = help::launcher().folder();
        if (!help::launcher().window() || folder.isEmpty() || !QFileInfo::exists(folder)) {
            std::fprintf(stderr, "the help did not open\n");
            return 1;
        }
        // The contents widget goes early in the help window's teardown, the engine still whole.
        QObject::connect(help::launcher().helpWindow()->engine()->contentWidget(), &QObject::destroyed,
                         [&] { connectionsAtRelease = QSqlDatabase::connectionNames().size(); });
    }
    if (connectionsAtRelease <= 0) {
        std::fprintf(stderr, "Qt SQL had closed the help's connections (%lld left) before the help went\n",
                     static_cast<long long>(connectionsAtRelease));
        return 1;
    }
    if (help::launcher().window() != nullptr) {
        std::fprintf(stderr, "the help window outlived the application\n");
        return 1;
    }
    if (QFileInfo::exists(folder)) {
        std::fprintf(stderr, "the temporary folder %s was left behind\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
