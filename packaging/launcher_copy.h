// How the launcher copies one installed file into the user's program folder: under a fresh
// temporary name renamed over the copy in one step, and only as one version of the file. An
// install over an existing one rewrites the installed file in place; a copy read meanwhile
// would mix the two versions, so a file that changed during the copy is copied again.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

namespace launcher {

// Reads up to size bytes, fewer only at the end of the file; -1 on failure.
ssize_t readFully(int fd, char* buffer, size_t size);

// Whether two states of a file show one version of it: the same file, size, modification time
// and change time (an in-place rewrite moves at least one of them).
bool sameVersion(const struct stat& before, const struct stat& after);

// Copies the bytes of `source`, from its start, to `out`; 0 on success, else the error code.
int copyBytes(int source, int out);

// Copies the open file `source` as `name` into the folder `folder` with the given mode: the
// bytes go into a fresh file there (written by `copy`, synced and closed), which replaces `name`
// in one rename only when `source` was one version from before the copy to after it. Otherwise
// the fresh file goes, and after a pause the copy is tried again, `tries` times in all. Returns
// nothing on success, else the reason ("cannot write the copy: ..." or that the file kept
// changing); on failure nothing new is left in the folder and `name` is untouched.
std::optional<std::string> copyOneVersion(int folder, const std::string& name, int source, mode_t mode,
                                          int tries,
                                          const std::function<int(int source, int out)>& copy = copyBytes);

}  // namespace launcher
