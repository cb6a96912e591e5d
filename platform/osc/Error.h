#pragma once

#include <stdexcept>

namespace osc {

// What the writer and the reader throw; the text says what went wrong.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace osc
