#pragma once

#include <stdexcept>
#include <string>

namespace ukf {

// A step of the filter could not be computed (the covariance lost positive definiteness).
class ComputationError : public std::runtime_error {
public:
    explicit ComputationError(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

} // namespace ukf
