/*
 * Turns the errno of a failed system call into an exception with a code and a message. ioError
 * asks namedCode for a named condition and takes its text from ioErrorMessage; without one, errno
 * itself becomes the code. The exception is returned, not thrown, so a caller can also keep it for
 * later.
 */
#include "graph/io_errors.h"

#include <sys/stat.h>

#include <cerrno>

namespace graph {

namespace {

bool parentDirectoryExists(const std::string& path) {
    // "in.krs" gives ".", "a/in.krs" gives "a" and "/in.krs" gives "/". The root needs its own
    // case, as the part before its slash is empty and stat fails on an empty path.
    const size_t slash = path.find_last_of('/');
    const std::string parent = slash == std::string::npos
                                   ? std::string(".")
                                   : (slash == 0 ? std::string("/") : path.substr(0, slash));
    struct stat info {};
    return stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The named condition's code for errnoValue, or 0 when it names none.
int namedCode(int errnoValue, bool openingExisting, const std::string& path) {
    switch (errnoValue) {
        case ENOENT:
            // Without its own test an empty path, having no slash, would get "." as its parent and
            // could pass for a missing file.
            return openingExisting && !path.empty() && parentDirectoryExists(path) ? IoFileNotFound
                                                                                   : IoInvalidFilename;
        case ENOTDIR:
        case ENAMETOOLONG:
            return IoInvalidFilename;
        case EMFILE:
        case ENFILE:
            return IoTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return IoAccessDenied;
        case ENOSPC:
        case EDQUOT:
            return IoDiskFull;
        default:
            // 0 is free to mean "unnamed" because the named codes start at 2.
            return 0;
    }
}

}  // namespace

std::string ioErrorMessage(int code) {
    switch (code) {
        case IoFileNotFound:
            return "File not found";
        case IoInvalidFilename:
            return "Invalid filename";
        case IoTooManyOpenFiles:
            return "Too many open files";
        case IoAccessDenied:
            return "File access denied";
        case IoReadBeyondEnd:
            return "Read beyond end of file";
        case IoDiskFull:
            return "Disk full";
        default:
            return "I/O error " + std::to_string(code);
    }
}

EInOutError ioError(int errnoValue, bool openingExisting, const std::string& path) {
    const int named = namedCode(errnoValue, openingExisting, path);
    // Linux numbers such as EIO (5) or ENETDOWN (100) coincide with named codes; they are
    // still "other" failures and keep the generic text.
    return named != 0 ? EInOutError(named, ioErrorMessage(named))
                      : EInOutError(errnoValue, "I/O error " + std::to_string(errnoValue));
}

}  // namespace graph
