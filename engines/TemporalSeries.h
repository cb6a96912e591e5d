#pragma once

#include "common/RingQueue.h"

#include <cstdint>

namespace tesmir {

// Values of the last `duration` milliseconds, newest first, each with its age; their mean
// smooths a signal over time. A series of steady length allocates nothing. Each entry keeps the
// series' clock at its birth, so ageing touches none of them.
template <class T>
class TemporalSeries {
public:
    struct Entry {
        T value;
        std::uint64_t born;
    };

    std::uint64_t duration() const { return _duration; }
    // A new duration drops the entries now too old.
    void setDuration(std::uint64_t duration)
    {
        if (duration == _duration)
            return;
        _duration = duration;
        dropExpired();
    }

    // Every entry grows older by `elapsedMs`; the ones past the duration leave.
    void age(std::uint64_t elapsedMs)
    {
        _clock += elapsedMs;
        dropExpired();
    }

    void push(const T& value) { _entries.push_front({value, _clock}); }

    // The mean of the values kept; T{} when there is none.
    T mean() const
    {
        if (_entries.empty())
            return T{};
        T sum{};
        _entries.forEach([&sum](const Entry& entry) { sum += entry.value; });
        return sum / static_cast<float>(_entries.size());
    }

    std::size_t size() const { return _entries.size(); }

private:
    void dropExpired()
    {
        while (!_entries.empty() && _clock - _entries.back().born > _duration)
            _entries.pop_back();
    }

    common::RingQueue<Entry> _entries;
    std::uint64_t _duration = 1000;
    // The sum of every age step.
    std::uint64_t _clock = 0;
};

} // namespace tesmir
