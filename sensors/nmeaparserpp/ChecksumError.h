#pragma once

#include "sensors/nmeaparserpp/ParseError.h"

namespace nmeaparserpp {

// A checksum that is missing, malformed or wrong.
class ChecksumError : public ParseError {
public:
    ChecksumError(std::string message, std::string sentenceText)
        : ParseError(std::move(message), std::move(sentenceText))
    {
    }
};

} // namespace nmeaparserpp
