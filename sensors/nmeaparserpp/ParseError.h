#pragma once

#include <stdexcept>
#include <string>

namespace nmeaparserpp {

// A line that is no sentence; `sentence` is the text being parsed.
class ParseError : public std::runtime_error {
public:
    ParseError(const std::string& message, std::string sentenceText)
        : std::runtime_error(message)
        , sentence(std::move(sentenceText))
    {
    }

    std::string sentence;
};

} // namespace nmeaparserpp
