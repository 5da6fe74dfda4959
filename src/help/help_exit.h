// The help's way out when the program ends through exit() with the help open (Qt calls exit()
// when the X connection breaks): the help's folders go, and the process ends at once, before
// anything the help's threads still use is torn down. Plain POSIX, no Qt objects.
#pragma once

#include <string>

namespace help {

// Counts `path` as a live help folder of this thread's help, and makes an exit() from this
// thread remove every live folder and end the process right there with exit's status. Without
// a live folder exit() goes on as usual.
void rememberLiveFolder(const std::string& path);

// The folder at `path` is gone (or going): exit() leaves it alone.
void forgetLiveFolder(const std::string& path);

}  // namespace help
