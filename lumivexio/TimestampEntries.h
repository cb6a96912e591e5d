#pragma once

#include "lumivexio/TimestampReferences.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace lumivexio::details {

// The timestamp entries of an index. Found by millisecond, where the first entry of a
// millisecond in creation order wins, and listed in creation order, which a reader keeps. Several
// entries of one millisecond come only from upgraded 1.0 indexes; all of them stay reachable.
class TimestampEntries {
public:
    struct Entry {
        std::uint64_t timestamp = 0;
        std::vector<TimestampReference> references;
        Entry* previous = nullptr;
        Entry* next = nullptr;
        // Since the last clearChanges.
        bool changed = false;

        bool empty() const { return references.empty(); }
    };

    TimestampEntries() = default;
    TimestampEntries(TimestampEntries&& other) noexcept;
    TimestampEntries& operator=(TimestampEntries&& other) noexcept;
    TimestampEntries(const TimestampEntries&) = delete;
    TimestampEntries& operator=(const TimestampEntries&) = delete;

    bool empty() const { return _byTime.empty(); }
    std::size_t size() const { return _byTime.size(); }
    std::optional<std::uint64_t> firstTimestamp() const;
    std::optional<std::uint64_t> lastTimestamp() const;

    // The first entry of the millisecond, or null.
    Entry* find(std::uint64_t timestamp);
    Entry& getOrInsert(std::uint64_t timestamp);
    // A new entry at the end of the creation order, also when the millisecond has one.
    Entry& append(std::uint64_t timestamp);
    // Removes the first entry of the millisecond when it is empty.
    void eraseIfEmpty(std::uint64_t timestamp);
    // Removes every empty entry.
    void eraseAllEmpty();

    // What changed since the last clearChanges: entries whose references were added or removed
    // (new ones included), and entries that went.
    void markChanged(Entry& entry);
    // Whether the changes can be told as the entries they left, each found by its millisecond:
    // not when an entry went or one that is not the first of its millisecond changed.
    bool changesAreEntries() const;
    // The changed entries, in the order of their first change (new ones in creation order).
    template <class Visit>
    void forEachChanged(Visit visit) const
    {
        for (const Entry* entry : changedEntries())
            visit(*entry);
    }
    void clearChanges();

    template <class Visit>
    void forEachInTimeOrder(Visit visit)
    {
        for (auto& [timestamp, entry] : _byTime)
            visit(entry);
    }
    template <class Visit>
    void forEachInCreationOrder(Visit visit) const
    {
        for (const Entry* entry = _first; entry; entry = entry->next)
            visit(*entry);
    }

private:
    using ByTime = std::multimap<std::uint64_t, Entry>;

    const Entry* findFirst(std::uint64_t timestamp) const;
    std::vector<const Entry*> changedEntries() const;

    ByTime::iterator firstOf(std::uint64_t timestamp);
    Entry& link(ByTime::iterator node);
    void erase(ByTime::iterator node);

    ByTime _byTime;
    Entry* _first = nullptr;
    Entry* _last = nullptr;
    // The milliseconds of the changes, an entry's first change only; those of entries that went too.
    std::vector<std::uint64_t> _changed;
    bool _unfoundChanged = false;
};

} // namespace lumivexio::details
