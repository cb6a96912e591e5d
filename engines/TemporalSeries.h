#pragma once

#include <cstdint>
#include <deque>

namespace tesmir {

// Values of the last `duration` milliseconds, newest first, each with its age; their mean
// smooths a signal over time.
template <class T>
class TemporalSeries {
public:
    struct Entry {
        T value;
        std::uint64_t age;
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
        for (Entry& entry : _entries)
            entry.age += elapsedMs;
        dropExpired();
    }

    void push(const T& value) { _entries.push_front({value, 0}); }

    // The mean of the values kept; T{} when there is none.
    T mean() const
    {
        if (_entries.empty())
            return T{};
        T sum{};
        for (const Entry& entry : _entries)
            sum += entry.value;
        return sum / static_cast<float>(_entries.size());
    }

    const std::deque<Entry>& entries() const { return _entries; }

private:
    void dropExpired()
    {
        while (!_entries.empty() && _entries.back().age > _duration)
            _entries.pop_back();
    }

    std::deque<Entry> _entries;
    std::uint64_t _duration = 1000;
};

} // namespace tesmir
