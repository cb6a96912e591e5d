#include "lumivexio/PlayerIndex.h"

#include <gsl/narrow>

#include <algorithm>
#include <limits>

namespace lumivexio::details {
namespace {

using std::chrono::milliseconds;

// a - b as a signed count, refused when it does not fit.
milliseconds signedDifference(Milliseconds a, Milliseconds b)
{
    if (a >= b)
        return milliseconds(gsl::narrow<std::int64_t>((a - b).count()));
    const std::uint64_t magnitude = (b - a).count();
    constexpr std::uint64_t lowest = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1;
    if (magnitude > lowest)
        throw gsl::narrowing_error{};
    return milliseconds(magnitude == lowest ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(magnitude));
}

} // namespace

void PlayerIndex::build(v1::RecordMetaT& meta)
{
    clear();
    // The first entry of each millisecond, in list order.
    std::vector<std::pair<std::uint64_t, std::size_t>> chosen;
    chosen.reserve(meta.timestamp_entries.size());
    for (std::size_t i = 0; i < meta.timestamp_entries.size(); ++i)
        if (meta.timestamp_entries[i])
            chosen.emplace_back(meta.timestamp_entries[i]->timestamp, i);
    std::stable_sort(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    chosen.erase(std::unique(chosen.begin(), chosen.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
        chosen.end());

    Milliseconds start(meta.start_timestamp);
    Milliseconds end(meta.end_timestamp);
    if (!chosen.empty()) {
        const Milliseconds first(chosen.front().first);
        const Milliseconds last(chosen.back().first);
        // A stored range is kept and widened; without one the entries make it.
        const bool stored = meta.end_timestamp != 0;
        start = stored ? std::min(start, first) : first;
        end = stored ? std::max(end, last) : last;
    }
    const milliseconds duration = signedDifference(end, start);

    _entries.reserve(chosen.size());
    for (const auto& [timestamp, i] : chosen)
        _entries.push_back({Milliseconds(timestamp), std::move(meta.timestamp_entries[i])});
    _start = start;
    _end = end;
    _duration = duration;
}

void PlayerIndex::clear()
{
    _entries.clear();
    _current = 0;
    _start = _end = Milliseconds(0);
    _duration = milliseconds(0);
}

std::optional<Milliseconds> PlayerIndex::implicitStart() const
{
    return _entries.empty() ? std::nullopt : std::optional(_entries.front().timestamp);
}

std::optional<Milliseconds> PlayerIndex::implicitEnd() const
{
    return _entries.empty() ? std::nullopt : std::optional(_entries.back().timestamp);
}

milliseconds PlayerIndex::position() const
{
    // Every entry lies in [start, end], whose width fits (checked by build).
    return _entries.empty() ? milliseconds(0)
                            : milliseconds(std::int64_t((_entries[_current].timestamp - _start).count()));
}

void PlayerIndex::setPosition(milliseconds target)
{
    target = std::min(target, _duration);
    const milliseconds current = position();
    if (target == current || _entries.empty())
        return;
    if (target == milliseconds(0)) {
        _current = 0;
        return;
    }
    const Milliseconds timestamp = toAbsoluteTimestamp(target);
    auto found = std::lower_bound(_entries.begin(), _entries.end(), timestamp,
        [](const Indexed& indexed, Milliseconds t) { return indexed.timestamp < t; });
    // Only a stored end later than the last entry leaves a forward target without entry.
    if (found == _entries.end())
        --found;
    else if (found != _entries.begin() && found->timestamp != timestamp && target < current)
        --found;
    _current = std::size_t(found - _entries.begin());
}

bool PlayerIndex::goToNext()
{
    if (_entries.empty() || _current + 1 == _entries.size())
        return false;
    ++_current;
    return true;
}

bool PlayerIndex::goToPrevious()
{
    if (_entries.empty() || _current == 0)
        return false;
    --_current;
    return true;
}

bool PlayerIndex::goToNext(const Predicate& predicate)
{
    for (std::size_t i = _current + 1; i < _entries.size(); ++i) {
        if (predicate(*_entries[i].entry)) {
            _current = i;
            return true;
        }
    }
    return false;
}

milliseconds PlayerIndex::forwardPeriod() const
{
    if (_entries.empty() || _current + 1 == _entries.size())
        return milliseconds(0);
    return milliseconds(std::int64_t((_entries[_current + 1].timestamp - _entries[_current].timestamp).count()));
}

milliseconds PlayerIndex::backwardPeriod() const
{
    if (_entries.empty() || _current == 0)
        return milliseconds(0);
    return milliseconds(std::int64_t((_entries[_current].timestamp - _entries[_current - 1].timestamp).count()));
}

const PlayerIndex::Entry* PlayerIndex::current() const
{
    return _entries.empty() ? nullptr : _entries[_current].entry.get();
}

Milliseconds PlayerIndex::toAbsoluteTimestamp(milliseconds relative) const
{
    if (relative >= milliseconds(0))
        return _start + Milliseconds(std::uint64_t(relative.count()));
    // -(r + 1) + 1 stays in range for the lowest count.
    const Milliseconds magnitude(std::uint64_t(-(relative.count() + 1)) + 1);
    return magnitude > _start ? Milliseconds(0) : _start - magnitude;
}

milliseconds PlayerIndex::toRelativeMs(Milliseconds timestamp) const { return signedDifference(timestamp, _start); }

} // namespace lumivexio::details
