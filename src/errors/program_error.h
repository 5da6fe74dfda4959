// The base of the program's own failures. It keeps the whole message text, which what() cannot:
// a text quoted in a message may hold a NUL character, where what() would end it.
#pragma once

#include <stdexcept>
#include <string>

namespace errors {

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message), m_message(message) {}
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

}  // namespace errors
