// The program-wide help is released with the application: after the application object is
// destroyed the help window is gone and the private temporary folder is removed. A program of
// its own, because only a program can end its application object.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "help/help_launcher.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QString folder;
    {
        QApplication application(argc, argv);
        help::launcher().open();
        folder = help::launcher().folder();
        if (!help::launcher().window() || folder.isEmpty() || !QFileInfo::exists(folder)) {
            std::fprintf(stderr, "the help did not open\n");
            return 1;
        }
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
