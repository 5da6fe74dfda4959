// Stands in for the program in the launcher's tests: writes the file it runs from
// (/proc/self/exe, where the program takes its own folder from), its tag, its argv[0] and each
// of its arguments, every item followed by a NUL byte, to the file named by PRINT_ARGS_OUT.
// The tag is a fixed-length text that a test rewrites in place to make a second build of the
// same size with other bytes.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
volatile const char Tag[] = "TAG:0000";
}

int main(int argc, char** argv) {
    const char* out = std::getenv("PRINT_ARGS_OUT");
    FILE* file = out != nullptr ? std::fopen(out, "wb") : nullptr;
    if (file == nullptr) {
        return 125;
    }
    char self[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::fwrite(self, 1, length > 0 ? static_cast<size_t>(length) : 0, file);
    std::fputc('\0', file);
    for (const volatile char* c = Tag; *c != '\0'; ++c) {
        std::fputc(*c, file);
    }
    std::fputc('\0', file);
    for (int i = 0; i < argc; ++i) {
        std::fputs(argv[i], file);
        std::fputc('\0', file);
    }
    return std::fclose(file) == 0 ? 0 : 124;
}
