#pragma once

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace common::testing {

// What a flood left in a log: `shown` the lines it takes up (those let through and the
// summaries), `accounted` the lines they stand for (a summary for the count it gives), and
// `emptySummaries` the summaries that count nothing.
struct FloodTally {
    int shown = 0;
    std::uint64_t accounted = 0;
    int emptySummaries = 0;
};

// `summary` holds one group, the count; a line let through holds one of `passed`.
inline FloodTally tallyFlood(
    const std::vector<std::string>& lines, const std::string& summary, const std::vector<std::string>& passed)
{
    const std::regex pattern(summary);
    FloodTally tally;
    for (const auto& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, pattern)) {
            const auto count = std::stoull(match[1]);
            tally.accounted += count;
            tally.emptySummaries += count == 0 ? 1 : 0;
        } else {
            bool isPassed = false;
            for (const auto& part : passed)
                isPassed = isPassed || line.find(part) != std::string::npos;
            if (!isPassed)
                continue;
            ++tally.accounted;
        }
        ++tally.shown;
    }
    return tally;
}

} // namespace common::testing
