#include "lumivexio/RecordWalk.h"

#include "lumivexio/Player.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace lumivexio::utils {

using std::chrono::milliseconds;

namespace {

// 1000 / frequency to the nearest millisecond, halves away from zero. A step of 0 would never
// move the walk on.
milliseconds stepOf(double frequency)
{
    if (!(frequency > 0))
        throw std::invalid_argument(fmt::format("frequency is negative ({:f})", frequency));
    const double step = std::round(1000.0 / frequency);
    if (step < 1)
        throw std::invalid_argument(fmt::format("frequency is too high ({:f})", frequency));
    // Far beyond any record; keeps position + step from overflowing.
    constexpr double longest = double(std::numeric_limits<std::int64_t>::max() / 4);
    return milliseconds(std::int64_t(std::min(step, longest)));
}

// Moves a walk at a fixed rate to its next target; false at the end of the record, and where
// the player stays put (a stored end beyond the last entry holds it on that entry).
bool stepForward(Player& player, milliseconds step)
{
    const milliseconds from = player.position();
    if (player.duration() < from + step)
        return false;
    player.setPosition(from + step);
    return player.position() > from;
}

} // namespace

void foreachEntry(Player& player, const ForEachEntryOpt& options, const EntryVisitor& visit)
{
    details::testStopPosition(options.startPosition, options.stopPosition);
    const auto start = options.startPosition;
    if (start) {
        if (*start < milliseconds(0))
            throw std::invalid_argument(fmt::format("startPosition can't be negative, got {}ms", start->count()));
        player.setPosition(*start);
        if (player.position() < *start)
            player.goToNext();
    }
    // A walk at a rate steps by its own interval, any other from entry to entry.
    const milliseconds step = options.frequency ? stepOf(*options.frequency) : milliseconds(0);
    if (start && player.position() < *start)
        return;
    while (!(options.stopPosition && player.position() >= *options.stopPosition) && visit()) {
        if (options.frequency ? !stepForward(player, step) : !player.goToNext())
            return;
    }
}

void foreachRecordEntry(Player& player, const ForEachRecordEntryOpt& options, const RecordEntryProcessor& process)
{
    foreachEntry(player, options.walk(), [&] {
        return process(options.completeMaxSpan ? player.readCompleteRecordEntry(*options.completeMaxSpan, options.filter)
                                               : player.readRecordEntry(options.filter));
    });
}

void foreachRecordEntryWithPlayerRestore(
    Player& player, const ForEachRecordEntryOpt& options, const RecordEntryProcessor& process)
{
    details::doWithPlayerPositionRestore(player, [&] { foreachRecordEntry(player, options, process); });
}

namespace details {

void doWithPlayerPositionRestore(Player& player, const std::function<void()>& action)
{
    const milliseconds position = player.position();
    player.setPosition(milliseconds(0));
    try {
        action();
    } catch (...) {
        player.setPosition(position);
        throw;
    }
    player.setPosition(position);
}

} // namespace details
} // namespace lumivexio::utils
