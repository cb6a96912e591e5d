#pragma once

#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumivexio::details {

// The timestamp entries of a record by millisecond, ascending, and a play position that always
// stands on one of them. Positions are signed milliseconds from the record's start, timestamps
// unsigned milliseconds since the epoch. No file access.
class PlayerIndex {
public:
    using Entry = v1::RecordTimestampEntryT;
    using Predicate = std::function<bool(const Entry&)>;

    // Takes the entries of `meta` (the first of each millisecond; the others stay behind and are
    // never read) and the record's range: the stored one widened to cover every entry, or that
    // of the entries when none is stored. Stands on the first entry. Raises gsl::narrowing_error
    // for a range wider than a signed millisecond count, leaving the index empty.
    void build(v1::RecordMetaT& meta);
    void clear();

    Milliseconds start() const { return _start; }
    Milliseconds end() const { return _end; }
    std::chrono::milliseconds duration() const { return _duration; }
    std::optional<Milliseconds> implicitStart() const;
    std::optional<Milliseconds> implicitEnd() const;

    std::chrono::milliseconds position() const;
    // Forward moves land on the entry at or after the target (the last one when none is),
    // backward moves on the entry at or before it; targets at or below 0 on the first entry.
    void setPosition(std::chrono::milliseconds target);
    bool hasNext() const { return position() != _duration; }
    bool hasPrevious() const { return position() > std::chrono::milliseconds(0); }
    bool goToNext();
    bool goToPrevious();
    // Moves to the first following entry that satisfies `predicate`.
    bool goToNext(const Predicate& predicate);
    // Time to the next and from the previous entry; 0 at either end.
    std::chrono::milliseconds forwardPeriod() const;
    std::chrono::milliseconds backwardPeriod() const;

    // The entry at the position; null when the index is empty.
    const Entry* current() const;

    // start + relative, 0 below the epoch.
    Milliseconds toAbsoluteTimestamp(std::chrono::milliseconds relative) const;
    // timestamp - start; gsl::narrowing_error when that does not fit.
    std::chrono::milliseconds toRelativeMs(Milliseconds timestamp) const;

    // Where the position stands, to come back to it exactly.
    std::size_t mark() const { return _current; }
    void restore(std::size_t mark) noexcept { _current = mark; }

private:
    struct Indexed {
        Milliseconds timestamp;
        std::unique_ptr<Entry> entry;
    };

    std::vector<Indexed> _entries;
    std::size_t _current = 0;
    Milliseconds _start{0};
    Milliseconds _end{0};
    std::chrono::milliseconds _duration{0};
};

} // namespace lumivexio::details
