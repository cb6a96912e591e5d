#pragma once

#include <cstdint>
#include <utility>

namespace common {

// How many lines pass before a flood is only counted, and how often its count is told.
struct LogBudget {
    int burst = 5;
    std::int64_t intervalMs = 1000;
};

// Keeps the lines that outside input causes (one per datagram or message) from burying the log:
// the first `burst` lines pass, then the rest are counted, and one summary per interval says how
// many were dropped: with the first line after it, or when an owner that is woken at its end asks.
// The full budget comes back after an interval without drops. Times are the milliseconds of a
// library's `Timestamp`, so tests drive the intervals through its provider.
// One instance per thread of use.
class LogRateLimiter {
public:
    using Budget = LogBudget;

    explicit LogRateLimiter(Budget budget = {})
        : _budget(budget)
    {
    }

    // Whether the line offered at `now` passes. When the offer closes an interval that dropped
    // lines not yet told, `summarize(dropped, intervalMs)` runs first.
    template <class Summarize>
    bool admit(std::int64_t now, Summarize&& summarize)
    {
        if (!_started || intervalEnded(now)) {
            if (_dropped > 0)
                summarize(_dropped, now - _windowStart);
            // A flood that goes on gets its summaries only, no new burst.
            const bool flooding = _droppedInWindow && now >= _lastOffer && now - _lastOffer < _budget.intervalMs;
            _passed = flooding ? _budget.burst : 0;
            _dropped = 0;
            _droppedInWindow = false;
            _windowStart = now;
            _started = true;
        }
        _lastOffer = now;
        if (_passed < _budget.burst) {
            ++_passed;
            return true;
        }
        ++_dropped;
        _droppedInWindow = true;
        return false;
    }

    // For an owner woken when the interval should be over: once it is at `now`, the lines it
    // dropped are told, and the result is 0; otherwise the milliseconds still to wait. A flood
    // that goes on after the summary still gets no new burst.
    template <class Summarize>
    std::int64_t summarizeWhenEnded(std::int64_t now, Summarize&& summarize)
    {
        if (_dropped == 0)
            return 0;
        if (const std::int64_t left = untilIntervalEnd(now); left > 0)
            return left;
        summarize(_dropped, now - _windowStart);
        _dropped = 0;
        return 0;
    }
    // Milliseconds from `now` to the end of the current interval, at least 0.
    std::int64_t untilIntervalEnd(std::int64_t now) const
    {
        return intervalEnded(now) ? 0 : _windowStart + _budget.intervalMs - now;
    }

    // The lines dropped since the last summary, which the owner reports when it goes.
    template <class Summarize>
    void flush(std::int64_t now, Summarize&& summarize)
    {
        if (_dropped > 0)
            summarize(_dropped, now - _windowStart);
        _dropped = 0;
    }
    // The same without a clock, for an owner's destructor (the clock's owner may be gone): the
    // span runs to the last line offered.
    template <class Summarize>
    void flush(Summarize&& summarize)
    {
        flush(_lastOffer, std::forward<Summarize>(summarize));
    }

private:
    // A clock that went back ends the interval too.
    bool intervalEnded(std::int64_t now) const
    {
        return now - _windowStart >= _budget.intervalMs || now < _windowStart;
    }

    Budget _budget;
    bool _started = false;
    std::int64_t _windowStart = 0;
    std::int64_t _lastOffer = 0;
    int _passed = 0;
    std::uint64_t _dropped = 0;
    // Whether the current interval dropped any line, told already or not.
    bool _droppedInWindow = false;
};

} // namespace common
