#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace common::testing {

// Whether a file written again equals the one kept as test data, byte for byte; a difference
// is told by the sizes and the first offset that differs, not by a dump of both.
inline ::testing::AssertionResult sameBytes(std::string_view actual, std::string_view expected)
{
    const auto differs = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (differs.first == actual.end() && differs.second == expected.end())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.size() << " bytes written, " << expected.size()
                                         << " kept; the first difference at offset "
                                         << std::distance(actual.begin(), differs.first);
}

} // namespace common::testing
