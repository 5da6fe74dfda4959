// The help's private temporary folder: where it lives, how it is made and locked, how it goes
// away (also when the program ends through exit(), help_exit.h), and the sweep at start that
// removes the folders earlier runs left behind. Plain POSIX, no Qt objects.
#pragma once

#include <string>

namespace help {

// The name of every help folder: this prefix and six random characters.
inline constexpr const char* FolderPrefix = "project1-help-";
// The file inside a help folder that its run keeps locked (flock) for as long as it lives.
inline constexpr const char* LockFileName = "lock";

// $TMPDIR when it names an absolute, existing folder that the user can write into, else /tmp.
std::string temporaryBase();

// Removes the folder at `path` and everything in it. No link is followed: a link inside is
// removed itself, its target stays. Returns false when something could not be removed.
bool removeTree(const std::string& path);

// Removes the help folders of earlier runs in `base`: a real folder (not a link) named with
// FolderPrefix, owned by this user, not changed for `minimumAgeSeconds`, whose lock file is
// missing or not locked. Returns the number removed.
int sweepStaleFolders(const std::string& base, int minimumAgeSeconds = 60);

// A fresh folder FolderPrefix + XXXXXX under a base folder, mode 0700, locked through its lock
// file while this object lives, removed with it. Also removed when the process ends with
// exit() from the thread that made it while the object is still alive (the X connection lost,
// say).
class HelpFolder {
public:
    // Throws errors::ProgramError when the folder or its lock file cannot be made.
    explicit HelpFolder(const std::string& base);
    ~HelpFolder();
    HelpFolder(const HelpFolder&) = delete;
    HelpFolder& operator=(const HelpFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    int m_lockFd = -1;
};

}  // namespace help
