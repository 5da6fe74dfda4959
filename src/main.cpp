// The main program: the application, the one window, the event loop.
#include <QApplication>

#include "platform/fonts.h"
#include "ui/tform1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::registerFontSubstitutes();
    ui::TForm1 window;
    window.showMaximized();
    return application.exec();
}
