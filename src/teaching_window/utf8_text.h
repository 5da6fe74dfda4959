// The program's UTF-8 texts (the teaching core's sentences, the window's own labels) as QStrings.
#pragma once

#include <QString>
#include <string>

namespace teaching_window {

inline QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace teaching_window
