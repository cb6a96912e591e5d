#pragma once

#include <gsl/span>

#include <chrono>
#include <string_view>

namespace elikopp {

// The fields of one sentence after the message name, as views into the parsed sentence.
using Fields = gsl::span<const std::string_view>;

// Seconds since 1970-01-01 UTC, fractions included.
using UnixTimestamp = std::chrono::duration<double>;

// A UTC time point with nanosecond resolution.
using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::nanoseconds>;

} // namespace elikopp
