// The installed program's launcher. The program writes its exchange file in.krs beside its own
// executable, which students cannot write in a system-wide install; so the launcher keeps an
// up-to-date copy of the installed executable in the user's own program folder,
// $XDG_DATA_HOME/project1/ (by default ~/.local/share/project1/), and runs that copy with the
// arguments and environment it was given. When that folder cannot hold or run the copy (a full
// or noexec home, a file or a link where the folder should be, a folder others may write), it
// runs the installed executable instead and says why on standard error; so it does when an
// installed file keeps changing while it is copied (an install writing over it), since a copy
// made then would mix two versions.
// The installed executable is the file "Project1" beside the launcher's own executable; the
// libraries the program loads on demand (every *.so file there: the help's libproject1_help.so
// and the SVG writer's libproject1_svg.so) are copied beside the copy too, so that the copy and
// its libraries always come from one install. The copy is started with the installed
// executable's path as its argv[0].
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "launcher_copy.h"

using launcher::readFully;

namespace {

constexpr const char* ProgramName = "Project1";
constexpr const char* FolderName = "project1";
// How often a file that changes while it is copied is copied before the installed program runs.
constexpr int CopyTries = 5;

// A file descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : m_fd(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    ~Fd() { reset(-1); }
    void reset(int fd) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Why the copy cannot be used; empty when it can.
using Refusal = std::optional<std::string>;

// "what: the system's text for the error code".
std::string failed(std::string what, int code) {
    what += ": ";
    what += std::strerror(code);
    return what;
}

// The folder of the launcher's own executable, with a "/" at its end; empty if unknown.
std::string installedFolder() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size() - 1) {
        return {};
    }
    std::string self(buffer.data(), static_cast<size_t>(length));
    return self.substr(0, self.rfind('/') + 1);
}

// The names of the files the copy needs beside it: the program's libraries, then the program,
// last, so that a copy never starts before the libraries it loads are in place.
std::vector<std::string> filesToCopy(const std::string& installed) {
    std::vector<std::string> names;
    if (DIR* folder = ::opendir(installed.c_str())) {
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) {
                names.push_back(name);
            }
        }
        ::closedir(folder);
    }
    std::sort(names.begin(), names.end());
    names.emplace_back(ProgramName);
    return names;
}

// $XDG_DATA_HOME when it is an absolute path (a relative one is ignored, as the XDG base
// directory rules say), else $HOME/.local/share, with the home from the password database when
// HOME is unset.
std::string dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] != '/') {
        return {};
    }
    return std::string(home) + "/.local/share";
}

// Makes every missing folder of the absolute path, new ones private to the user.
void makeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
    ::mkdir(path.c_str(), 0700);
}

// Opens the user's program folder inside the data home, making it when missing. The folder
// itself is never reached through a link, and it must be the user's own and writable by nobody
// else, so no other user can swap the copy between its check and its start.
Refusal openProgramFolder(const std::string& home, Fd& folder) {
    makeFolders(home);
    const Fd parent(::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.valid()) {
        return failed("cannot open " + home, errno);
    }
    if (::mkdirat(parent.get(), FolderName, 0700) != 0 && errno != EEXIST) {
        return failed("cannot make the folder", errno);
    }
    folder = Fd(::openat(parent.get(), FolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid()) {
        return errno == ELOOP || errno == ENOTDIR ? "it is not a folder (a link or a file stands there)"
                                                  : failed("cannot open it", errno);
    }
    struct stat status {};
    if (::fstat(folder.get(), &status) != 0) {
        return failed("cannot read it", errno);
    }
    if (status.st_uid != ::geteuid()) {
        return "it belongs to another user";
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return "other users may write into it";
    }
    return std::nullopt;
}

// The mode of a copy: the installed file's read and run bits for everyone, and the user's own
// right to read and write it.
mode_t copyMode(const struct stat& installedStatus) {
    return (installedStatus.st_mode & 0555) | 0600;
}

// The copy is up to date when it is a regular file of the user's (not a link) with its mode,
// and holds exactly the installed file's bytes.
bool copyIsCurrent(int folder, const std::string& name, int installed, const struct stat& installedStatus) {
    const Fd copy(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!copy.valid() || ::fstat(copy.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & 07777) != copyMode(installedStatus) ||
        status.st_size != installedStatus.st_size || ::lseek(installed, 0, SEEK_SET) != 0) {
        return false;
    }
    std::vector<char> ours(1 << 16);
    std::vector<char> theirs(ours.size());
    for (;;) {
        const ssize_t a = readFully(installed, ours.data(), ours.size());
        const ssize_t b = readFully(copy.get(), theirs.data(), theirs.size());
        if (a < 0 || a != b || std::memcmp(ours.data(), theirs.data(), static_cast<size_t>(a)) != 0) {
            return false;
        }
        if (a == 0) {
            return true;
        }
    }
}

// Writes the installed file into a fresh file of the folder and renames it over the copy in one
// step, so a starting program never meets a half-written copy, and a link planted at the copy's
// name is replaced, never followed. A file rewritten while it is copied is copied again, a few
// times at most. On failure nothing new is left in the folder.
Refusal replaceCopy(int folder, const std::string& copyName, int installed,
                    const struct stat& installedStatus) {
    return launcher::copyOneVersion(folder, copyName, installed, copyMode(installedStatus), CopyTries);
}

// Makes the copy of one installed file current.
Refusal keepCurrent(int folder, const std::string& installed, const std::string& name) {
    const Fd source(::open((installed + name).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!source.valid() || ::fstat(source.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return failed("cannot read the installed " + name, source.valid() ? EINVAL : errno);
    }
    if (copyIsCurrent(folder, name, source.get(), status)) {
        return std::nullopt;
    }
    return replaceCopy(folder, name, source.get(), status);
}

// Runs the file with the launcher's own arguments after the first, and argv0 before them;
// returns only on failure.
void run(int folder, const char* name, int flags, const std::string& argv0, char** argv) {
    std::vector<char*> arguments{const_cast<char*>(argv0.c_str())};
    for (char** argument = argv + 1; *argument != nullptr; ++argument) {
        arguments.push_back(*argument);
    }
    arguments.push_back(nullptr);
    ::execveat(folder, name, arguments.data(), environ, flags);
}

}  // namespace

int main(int, char** argv) {
    const std::string installedDir = installedFolder();
    const std::string installed = installedDir + ProgramName;
    struct stat programStatus {};
    if (installedDir.empty() || ::stat(installed.c_str(), &programStatus) != 0 ||
        !S_ISREG(programStatus.st_mode)) {
        std::fprintf(stderr, "Project1: cannot find the installed program %s\n", installed.c_str());
        return 127;
    }

    const std::string home = dataHome();
    const std::string folderPath = home + "/" + FolderName;
    Fd folder;
    Refusal refusal = home.empty() ? Refusal("neither XDG_DATA_HOME nor HOME names a folder")
                                   : openProgramFolder(home, folder);
    for (const std::string& name : refusal ? std::vector<std::string>{} : filesToCopy(installedDir)) {
        if ((refusal = keepCurrent(folder.get(), installedDir, name))) {
            break;
        }
    }
    if (!refusal) {
        run(folder.get(), ProgramName, AT_SYMLINK_NOFOLLOW, installed, argv);
        refusal = failed("cannot run the copy there", errno);
    }

    std::fprintf(stderr,
                 "Project1: cannot use the program folder %s (%s); running the installed program %s\n",
                 folderPath.c_str(), refusal->c_str(), installed.c_str());
    run(AT_FDCWD, installed.c_str(), 0, installed, argv);
    std::fprintf(stderr, "Project1: cannot run %s: %s\n", installed.c_str(), std::strerror(errno));
    return 127;
}
