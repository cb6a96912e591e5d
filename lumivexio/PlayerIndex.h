#pragma once

#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"
#include "lumivexio/TimestampReferences.h"

#include <gsl/span>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lumivexio::details {

// What the generated unpacking gives, but the timestamp entries, which the index takes from the
// stored table in place.
void unpackWithoutEntries(const v1::RecordMeta& table, v1::RecordMetaT& meta);

// The timestamp entries of a record by millisecond, ascending, and a play position that always
// stands on one of them. Positions are signed milliseconds from the record's start, timestamps
// unsigned milliseconds since the epoch. Flat: sorted timestamps searched by halves, and the
// references of all entries in one array. No file access.
class PlayerIndex {
public:
    using References = gsl::span<const TimestampReference>;
    using Predicate = std::function<bool(References)>;

    // Indexes the entries of `meta` (the first of each millisecond; the others are never read)
    // and the record's range: the stored one widened to cover every entry, or that of the
    // entries when none is stored. Stands on the first entry. Raises gsl::narrowing_error for a
    // range wider than a signed millisecond count, leaving the index empty.
    void build(const v1::RecordMetaT& meta);
    // The same with the entries read in place from the stored index, in place of those of `meta`.
    void build(const v1::RecordMetaT& meta, const flatbuffers::Vector<flatbuffers::Offset<v1::RecordTimestampEntry>>& entries);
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
    // Moves to the first following entry whose references satisfy `predicate`.
    bool goToNext(const Predicate& predicate);
    // Time to the next and from the previous entry; 0 at either end.
    std::chrono::milliseconds forwardPeriod() const;
    std::chrono::milliseconds backwardPeriod() const;

    bool empty() const { return _timestamps.empty(); }
    // The timestamp of the entry at the position; 0 when the index is empty.
    Milliseconds timestamp() const { return empty() ? Milliseconds(0) : timestampOf(_current); }
    // The references of the entry at the position, in list order; none when the index is empty.
    References current() const;
    const ReferenceExtras& extras() const { return _extras; }

    // start + relative, 0 below the epoch.
    Milliseconds toAbsoluteTimestamp(std::chrono::milliseconds relative) const;
    // timestamp - start; gsl::narrowing_error when that does not fit.
    std::chrono::milliseconds toRelativeMs(Milliseconds timestamp) const;

    // Where the position stands, to come back to it exactly.
    std::size_t mark() const { return _current; }
    void restore(std::size_t mark) noexcept { _current = mark; }

private:
    // `entryAt(i)` gives the i-th of `count` entries, null for none.
    template <class EntryAt>
    void build(const v1::RecordMetaT& meta, std::size_t count, const EntryAt& entryAt);
    References referencesOf(std::size_t entry) const;
    Milliseconds timestampOf(std::size_t entry) const { return Milliseconds(_timestamps[entry]); }

    std::vector<std::uint64_t> _timestamps;
    // Entry i holds the references [_firsts[i], _firsts[i + 1]).
    std::vector<std::uint32_t> _firsts;
    std::vector<TimestampReference> _references;
    ReferenceExtras _extras;
    std::size_t _current = 0;
    Milliseconds _start{0};
    Milliseconds _end{0};
    std::chrono::milliseconds _duration{0};
};

} // namespace lumivexio::details
