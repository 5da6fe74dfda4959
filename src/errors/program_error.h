// The base of the program's own failures. It keeps the whole message text, which what() cannot:
// a text quoted in a message may hold a NUL character, where what() would end it.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace errors {

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const std::string& message) : std::runtime_error(message), m_message(message) {}
    // A message that quotes a text the user entered: the quote is `quoteLength` bytes from byte
    // `quoteBegin` of the message. The report may show a very long quote shortened.
    ProgramError(const std::string& message, std::size_t quoteBegin, std::size_t quoteLength)
        : std::runtime_error(message),
          m_message(message),
          m_quoteBegin(quoteBegin),
          m_quoteLength(quoteLength) {}
    const std::string& message() const { return m_message; }
    std::size_t quoteBegin() const { return m_quoteBegin; }
    std::size_t quoteLength() const { return m_quoteLength; }

private:
    std::string m_message;
    std::size_t m_quoteBegin = 0;
    std::size_t m_quoteLength = 0;
};

}  // namespace errors
