#pragma once

#include <string>

namespace common::testing {

// Names each case of a parameterised suite by its parameter's `name`.
struct ByName {
    template <class Info>
    std::string operator()(const Info& test) const
    {
        return std::string(test.param.name);
    }
};

// Names the two cases of a suite run with and without a worker thread.
struct ByThreading {
    template <class Info>
    std::string operator()(const Info& test) const
    {
        return test.param ? "WorkerThread" : "OwnerThread";
    }
};

} // namespace common::testing
