#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace unique {

// Integer ids from Min up to Max - 1 that are taken and given back; given-back ids are reused
// lowest first. Every id at or above nextId() is free; free ids below it are kept as runs, so
// taking an id far above nextId() costs one entry, not one per skipped id. A run of free ids
// never touches nextId(): it is folded into it.
template <class T, T Min, T Max>
class IdProvider {
    static_assert(Min < Max, "an id range needs at least one id");

public:
    T firstId() const { return Min; }
    T endId() const { return Max; }
    T nextId() const { return _next; }
    std::uint64_t takenCount() const { return _taken; }
    // Free ids below nextId(): ids handed out and given back.
    std::uint64_t availableCount() const { return _available; }

    bool isTaken(T id) const { return id >= Min && id < _next && !isAvailable(id); }

    // The lowest free id, or nothing when the range is used up. An append asks it: the short way.
    std::optional<T> lowestFreeId() const
    {
        if (!_runs.empty())
            return _runs.begin()->first;
        if (_next < Max)
            return _next;
        return std::nullopt;
    }

    // The lowest free id from `from` up, or nothing when there is none.
    std::optional<T> lowestFreeIdFrom(T from) const
    {
        if (from < Min)
            from = Min;
        if (from < _next) {
            if (isAvailable(from))
                return from;
            // The free ids between `from` and nextId() are the runs that start after it.
            const auto after = _runs.upper_bound(from);
            if (after != _runs.end())
                return after->first;
            from = _next;
        }
        if (from < Max)
            return from;
        return std::nullopt;
    }

    // Marks `id` as taken; false, changing nothing, when it is taken already or outside the range.
    bool takeId(T id)
    {
        if (id < Min || id >= Max)
            return false;
        if (id >= _next) {
            if (id > _next)
                addRun(_next, static_cast<T>(id - 1));
            _next = static_cast<T>(id + 1);
        } else if (!takeAvailable(id)) {
            return false;
        }
        ++_taken;
        return true;
    }

    // Takes the lowest free id.
    std::optional<T> takeLowestFreeId()
    {
        const auto id = lowestFreeId();
        if (id)
            takeId(*id);
        return id;
    }

    // Gives a taken id back; an id that is not taken changes nothing.
    void releaseId(T id)
    {
        if (!isTaken(id))
            return;
        --_taken;
        if (id == _next - 1) {
            _next = id;
            foldTopRun();
        } else {
            addRun(id, id);
        }
    }

    void reset()
    {
        _runs.clear();
        _next = Min;
        _taken = 0;
        _available = 0;
    }

private:
    using Runs = std::map<T, T>; // first free id -> last free id of the run

    // The run holding `id`, or end.
    typename Runs::const_iterator runOf(T id) const
    {
        auto it = _runs.upper_bound(id);
        if (it == _runs.begin())
            return _runs.end();
        --it;
        return it->second >= id ? it : _runs.end();
    }

    bool isAvailable(T id) const { return runOf(id) != _runs.end(); }

    // Adds the free ids first..last, merging with the runs that touch them.
    void addRun(T first, T last)
    {
        _available += static_cast<std::uint64_t>(last - first) + 1;
        auto after = _runs.upper_bound(last);
        if (after != _runs.end() && after->first == last + 1) {
            last = after->second;
            after = _runs.erase(after);
        }
        if (after != _runs.begin()) {
            auto before = std::prev(after);
            if (before->second + 1 == first) {
                before->second = last;
                return;
            }
        }
        _runs.emplace_hint(after, first, last);
    }

    // Trims or splits the run in place: ids taken from either end of a run (a tree registered
    // in order or in reverse) allocate nothing.
    bool takeAvailable(T id)
    {
        const auto found = runOf(id);
        if (found == _runs.end())
            return false;
        --_available;
        const auto it = _runs.erase(found, found); // erases nothing: the run, now editable
        const T first = it->first;
        const T last = it->second;
        if (first == last) {
            _runs.erase(it);
        } else if (id == first) {
            auto node = _runs.extract(it);
            node.key() = static_cast<T>(id + 1);
            _runs.insert(std::move(node));
        } else {
            it->second = static_cast<T>(id - 1);
            if (id < last)
                _runs.emplace_hint(std::next(it), static_cast<T>(id + 1), last);
        }
        return true;
    }

    void foldTopRun()
    {
        if (_runs.empty())
            return;
        const auto top = std::prev(_runs.end());
        if (top->second + 1 != _next)
            return;
        _available -= static_cast<std::uint64_t>(top->second - top->first) + 1;
        _next = top->first;
        _runs.erase(top);
    }

    Runs _runs;
    T _next = Min;
    std::uint64_t _taken = 0;
    std::uint64_t _available = 0;
};

} // namespace unique
