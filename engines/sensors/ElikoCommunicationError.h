#pragma once

#include <stdexcept>
#include <string>

namespace tesmir {

// An error answer of the RTLS server to a configuration request: it drops the connection, so
// the next one repeats the whole connect sequence.
class ElikoCommunicationError : public std::runtime_error {
public:
    explicit ElikoCommunicationError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

} // namespace tesmir
