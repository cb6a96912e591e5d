#pragma once

#include <stdexcept>

namespace nmeaparserpp {

// More bytes wait in the parser than its limit allows.
class MaxSentenceSizeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace nmeaparserpp
