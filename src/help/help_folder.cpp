/*
 * Makes, locks, removes and sweeps private temporary folders, working through directory
 * descriptors so that names are resolved inside a folder already open. HelpFolder's constructor
 * creates the folder, records it with rememberLiveFolder and takes a lock that lasts as long as
 * its descriptor. The sweep tests that same lock to tell a folder in use from an abandoned one.
 * Both ways of removal go through emptyFolder, which calls itself for subfolders and leaves the
 * emptied folder itself for its caller to unlink.
 */
#include "help/help_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "errors/program_error.h"
#include "help/help_exit.h"

namespace help {
namespace {

int openFolderAt(int parent, const char* name) {
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Empties the folder open at `fd` (which it closes), never leaving it through a link.
bool emptyFolder(int fd) {
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return false;
    }
    // The names are gathered before anything is deleted, because POSIX does not say whether
    // readdir still returns entries removed during the scan.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    bool all = true;
    for (const std::string& name : names) {
        struct stat info {};
        if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            const int inner = openFolderAt(fd, name.c_str());
            // `all` stands last so that an earlier failure does not short-circuit the work: the
            // remaining entries are still removed, and only the result stays false.
            all = inner >= 0 && emptyFolder(inner) && all;
            all = ::unlinkat(fd, name.c_str(), AT_REMOVEDIR) == 0 && all;
        } else {
            all = ::unlinkat(fd, name.c_str(), 0) == 0 && all;
        }
    }
    ::closedir(dir);
    return all;
}

std::pair<std::string, std::string> splitPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    // "/tmp/x" gives "/tmp" and "x", "/x" gives "/" and "x", and a bare "x" gives "." and "x".
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool removeTreeAt(int parent, const char* name) {
    const int fd = openFolderAt(parent, name);
    // A folder that is already gone counts as removed, so repeating a removal succeeds.
    if (fd < 0)
        return errno == ENOENT;
    const bool emptied = emptyFolder(fd);
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 && emptied;
}

bool isHelpFolderName(const char* name) {
    const size_t prefix = std::strlen(FolderPrefix);
    return std::strncmp(name, FolderPrefix, prefix) == 0 && std::strlen(name) == prefix + 6;
}

// Whether the folder open at `fd` is a stale help folder of this user: old enough, and no run
// holds its lock file.
bool isStale(int fd, int minimumAgeSeconds) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // A fresh folder may be between mkdtemp and flock in another run, when its lock proves nothing
    // yet. With a minimum of 60, a folder changed 59 seconds ago is kept.
    if (std::time(nullptr) - info.st_mtime < minimumAgeSeconds)
        return false;
    const int lock = ::openat(fd, LockFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // A missing lock file, or a link in its place, counts as unlocked; after another error the
    // folder is kept.
    if (lock < 0)
        return errno == ENOENT || errno == ELOOP;
    const bool free = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
    ::close(lock);
    return free;
}

}  // namespace

std::string temporaryBase() {
    const char* tmpdir = std::getenv("TMPDIR");
    struct stat info {};
    if (tmpdir != nullptr && tmpdir[0] == '/' && ::stat(tmpdir, &info) == 0 && S_ISDIR(info.st_mode) &&
        ::access(tmpdir, W_OK | X_OK) == 0)
        return tmpdir;
    return "/tmp";
}

bool removeTree(const std::string& path) {
    const auto [parent, name] = splitPath(path);
    const int parentFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return false;
    const bool removed = removeTreeAt(parentFd, name.c_str());
    ::close(parentFd);
    return removed;
}

int sweepStaleFolders(const std::string& base, int minimumAgeSeconds) {
    const int baseFd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (baseFd < 0)
        return 0;
    std::vector<std::string> candidates;
    // closedir closes the descriptor it was given, so it gets a duplicate: baseFd is still needed
    // to open and unlink the candidates.
    if (DIR* dir = ::fdopendir(::dup(baseFd))) {
        while (const dirent* entry = ::readdir(dir)) {
            if (isHelpFolderName(entry->d_name))
                candidates.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    int removed = 0;
    for (const std::string& name : candidates) {
        // Opened without following a link, and judged by what was opened, so a name swapped
        // for a link in between is never entered.
        const int fd = openFolderAt(baseFd, name.c_str());
        if (fd < 0)
            continue;
        const bool stale = isStale(fd, minimumAgeSeconds);
        // emptyFolder closes fd whether it succeeds or not, so only a folder that is not stale has
        // its descriptor closed here.
        if (stale && emptyFolder(fd) && ::unlinkat(baseFd, name.c_str(), AT_REMOVEDIR) == 0)
            ++removed;
        else if (!stale)
            ::close(fd);
    }
    ::close(baseFd);
    return removed;
}

HelpFolder::HelpFolder(const std::string& base) {
    std::string pattern = base + (base.empty() || base.back() != '/' ? "/" : "") + FolderPrefix + "XXXXXX";
    // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the real path.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw errors::ProgramError("mkdtemp");
    m_path = pattern;
    rememberLiveFolder(m_path);
    const std::string lockPath = m_path + "/" + LockFileName;
    m_lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A constructor that throws gets no destructor call, so the descriptor, the folder and its
    // live entry are given up by hand.
    if (m_lockFd < 0 || ::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        if (m_lockFd >= 0)
            ::close(m_lockFd);
        removeTree(m_path);
        forgetLiveFolder(m_path);
        throw errors::ProgramError("lock");
    }
}

HelpFolder::~HelpFolder() {
    // The descriptor is closed last, so the lock holds for as long as the lock file is there to be
    // tested.
    removeTree(m_path);
    forgetLiveFolder(m_path);
    ::close(m_lockFd);
}

}  // namespace help
