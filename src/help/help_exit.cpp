#include "help/help_exit.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "help/help_folder.h"

namespace help {
namespace {

// Kept in fixed storage that no destructor touches, because exit() may run after other static
// objects are gone.
constexpr int MaxLive = 8;
constexpr size_t MaxPath = 4096;
char liveFolders[MaxLive][MaxPath];

bool anyLive() {
    for (const char* path : liveFolders) {
        if (path[0] != '\0')
            return true;
    }
    return false;
}

void endWithTheHelpOpen(int status, void*) {
    for (char* path : liveFolders) {
        if (path[0] != '\0') {
            // A search or index thread may still add a file (a database journal) meanwhile.
            for (int attempt = 0; attempt < 100 && !removeTree(path); ++attempt) ::usleep(1000);
            path[0] = '\0';
        }
    }
    std::fflush(nullptr);
    ::_exit(status);
}

// The order exit() relies on: it first destroys the thread-local objects of the thread that
// calls it, then runs the exit routines (atexit, on_exit, and the destructors of static objects),
// the last added first, also those added while it runs. Qt Help's threads add routines of their
// own whenever they first use something, after any routine the help could add when it opens; run
// first, those would tear down what the threads still use. So the help adds its one routine at
// the last moment: this object's destructor, at the start of exit() in the thread that opened
// the help, adds it, and it then runs ahead of every other routine.
struct EndAtExit {
    ~EndAtExit() {
        if (anyLive())
            ::on_exit(endWithTheHelpOpen, nullptr);
    }
};

}  // namespace

void rememberLiveFolder(const std::string& path) {
    static thread_local EndAtExit end;
    (void)end;
    if (path.size() >= MaxPath)
        return;
    for (char* slot : liveFolders) {
        if (slot[0] == '\0') {
            std::memcpy(slot, path.c_str(), path.size() + 1);
            return;
        }
    }
}

void forgetLiveFolder(const std::string& path) {
    for (char* slot : liveFolders) {
        if (path == slot)
            slot[0] = '\0';
    }
}

}  // namespace help
