// Stands in for the program in the quit-signal tests: its event loop runs with the program's
// signal handling until a signal ends it, and then it closes slowly. With the argument "twice" it
// sends itself the same signal once more while closing. It prints the loop's status and
// "closed" when it gets to its own end.
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/quit_signals.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int number = argc > 1 ? std::stoi(argv[1]) : SIGTERM;
    const bool twice = argc > 2 && std::strcmp(argv[2], "twice") == 0;
    int status = 0;
    {
        app::QuitOnSignals quit;
        QTimer::singleShot(0, [number] { ::kill(::getpid(), number); });
        status = QCoreApplication::exec();
        std::printf("loop %d\n", status);
        std::fflush(stdout);
        if (twice)
            ::kill(::getpid(), number);
        // What the program does on its way out takes a moment.
        ::usleep(100 * 1000);
    }
    std::printf("closed\n");
    return status;
}
