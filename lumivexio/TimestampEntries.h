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

    ByTime::iterator firstOf(std::uint64_t timestamp);
    Entry& link(ByTime::iterator node);
    void erase(ByTime::iterator node);

    ByTime _byTime;
    Entry* _first = nullptr;
    Entry* _last = nullptr;
};

} // namespace lumivexio::details
