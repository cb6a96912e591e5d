/*
 * Turns the entries of a record into flat arrays that can be searched and stepped through: sorted
 * timestamps, the references of all entries in one list, and the offset at which each entry's
 * references begin. Both public build overloads feed one template, which replaces the former
 * content and sets the range. The current entry is kept as an array index, and the relative
 * position is derived from its timestamp and the start. unpackWithoutEntries supplies the rest of
 * the meta when the entries are to be read from the stored table.
 */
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
    // The operands are unsigned, so the smaller is subtracted from the larger and the sign added
    // afterwards: 5 and 8 give magnitude 3, then -3.
    if (a >= b)
        return milliseconds(gsl::narrow<std::int64_t>((a - b).count()));
    const std::uint64_t magnitude = (b - a).count();
    // 2^63, the magnitude of the lowest signed value. It has no positive counterpart, so it cannot
    // be reached by negation and is returned as a case of its own.
    constexpr std::uint64_t lowest = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1;
    if (magnitude > lowest)
        throw gsl::narrowing_error{};
    return milliseconds(magnitude == lowest ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(magnitude));
}

// An entry's millisecond in either form.
std::uint64_t storedTimestamp(const v1::RecordTimestampEntryT& entry) { return entry.timestamp; }
std::uint64_t storedTimestamp(const v1::RecordTimestampEntry& entry) { return entry.timestamp(); }

// An absent vector is null and leaves the list empty. UnPack returns a new object, which the
// unique_ptr takes over.
template <class Object, class Table>
void unpackList(const flatbuffers::Vector<flatbuffers::Offset<Table>>* tables, std::vector<std::unique_ptr<Object>>& objects)
{
    objects.clear();
    if (tables)
        for (const Table* table : *tables)
            objects.emplace_back(table->UnPack());
}

template <class Object, class Table>
void unpackTable(const Table* table, std::unique_ptr<Object>& object)
{
    object.reset(table ? table->UnPack() : nullptr);
}

} // namespace

// Copies field by field and leaves the timestamp entries empty. A field added to the schema
// reaches `meta` only if it is copied here too.
void unpackWithoutEntries(const v1::RecordMeta& table, v1::RecordMetaT& meta)
{
    meta = v1::RecordMetaT();
    meta.start_timestamp = table.start_timestamp();
    meta.end_timestamp = table.end_timestamp();
    if (const auto* frames = table.frame_offsets_deprecated())
        for (const auto* frame : *frames)
            meta.frame_offsets_deprecated.push_back(*frame);
    meta.device_offset_deprecated = table.device_offset_deprecated();
    unpackList(table.devices(), meta.devices);
    unpackList(table.action_areas(), meta.action_areas);
    unpackList(table.tracker_metas(), meta.tracker_metas);
    unpackTable(table.meta_timestamp(), meta.meta_timestamp);
    unpackTable(table.version(), meta.version);
    // Copied at whatever length it has; Player::uuid checks it on use.
    if (const auto* uuid = table.uuid())
        meta.uuid.assign(uuid->begin(), uuid->end());
    unpackList(table.uwb_tag_metas(), meta.uwb_tag_metas);
    unpackList(table.uwb_system_metas(), meta.uwb_system_metas);
    unpackList(table.uwb_anchor_metas(), meta.uwb_anchor_metas);
    meta.sync_with_timecode = table.sync_with_timecode();
}

void PlayerIndex::build(const v1::RecordMetaT& meta)
{
    const auto& entries = meta.timestamp_entries;
    build(meta, entries.size(), [&entries](std::size_t i) { return entries[i].get(); });
}

// Reads the entries in their stored form, so they need not be unpacked into objects first.
void PlayerIndex::build(
    const v1::RecordMetaT& meta, const flatbuffers::Vector<flatbuffers::Offset<v1::RecordTimestampEntry>>& entries)
{
    build(meta, entries.size(), [&entries](std::size_t i) { return entries.Get(flatbuffers::uoffset_t(i)); });
}

// Picks the entries, fixes the range, then fills the arrays. The width of the range is checked
// before the filling starts, so a range that does not fit leaves the index empty.
template <class EntryAt>
void PlayerIndex::build(const v1::RecordMetaT& meta, std::size_t count, const EntryAt& entryAt)
{
    clear();
    // The first entry of each millisecond, in list order.
    std::vector<std::pair<std::uint64_t, std::size_t>> chosen;
    chosen.reserve(count);
    // Null entries are skipped, so `i` keeps the place in the source list, not in the chosen one.
    for (std::size_t i = 0; i < count; ++i)
        if (const auto* entry = entryAt(i))
            chosen.emplace_back(storedTimestamp(*entry), i);
    // Must be stable, since unique keeps the first of equals. Timestamps 30, 10, 30 sort to (10,
    // 1), (30, 0), (30, 2), and the last pair is dropped.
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

    std::size_t references = 0;
    for (const auto& [timestamp, i] : chosen)
        references += referenceCount(*entryAt(i));
    _timestamps.reserve(chosen.size());
    // One more than the entries, for the closing offset.
    _firsts.reserve(chosen.size() + 1);
    _references.reserve(references);
    for (const auto& [timestamp, i] : chosen) {
        _timestamps.push_back(timestamp);
        // Entry i owns the references from _firsts[i] up to _firsts[i + 1]: entries with 2 and 3
        // references give 0, 2, 5. An offset beyond 32 bits throws.
        _firsts.push_back(gsl::narrow<std::uint32_t>(_references.size()));
        appendReferences(*entryAt(i), _extras, _references);
    }
    // Without this offset referencesOf could not find the end of the last entry.
    _firsts.push_back(gsl::narrow<std::uint32_t>(_references.size()));
    _start = start;
    _end = end;
    _duration = duration;
}

void PlayerIndex::clear() { *this = PlayerIndex(); }

std::optional<Milliseconds> PlayerIndex::implicitStart() const
{
    return empty() ? std::nullopt : std::optional(timestampOf(0));
}

std::optional<Milliseconds> PlayerIndex::implicitEnd() const
{
    return empty() ? std::nullopt : std::optional(timestampOf(_timestamps.size() - 1));
}

milliseconds PlayerIndex::position() const
{
    // Every entry lies in [start, end], whose width fits (checked by build).
    return empty() ? milliseconds(0) : milliseconds(std::int64_t((timestampOf(_current) - _start).count()));
}

// The direction of the move decides between two neighbours. With start 100 and entries at 100, 140
// and 200, target 60 means timestamp 160: coming from position 0 it lands on 200, coming from 100
// on 140.
void PlayerIndex::setPosition(milliseconds target)
{
    target = std::min(target, _duration);
    const milliseconds current = position();
    if (target == current || empty())
        return;
    // A shortcut: the start is never after the first entry, so the search would end there as well.
    if (target == milliseconds(0)) {
        _current = 0;
        return;
    }
    const std::uint64_t timestamp = toAbsoluteTimestamp(target).count();
    auto found = std::lower_bound(_timestamps.begin(), _timestamps.end(), timestamp);
    // Only a stored end later than the last entry leaves a forward target without entry.
    if (found == _timestamps.end())
        --found;
    else if (found != _timestamps.begin() && *found != timestamp && target < current)
        --found;
    _current = std::size_t(found - _timestamps.begin());
}

bool PlayerIndex::goToNext()
{
    // The empty test is needed on its own, since `_current` + 1 never equals a size of 0.
    if (empty() || _current + 1 == _timestamps.size())
        return false;
    ++_current;
    return true;
}

bool PlayerIndex::goToPrevious()
{
    if (empty() || _current == 0)
        return false;
    --_current;
    return true;
}

// The position is set only on a match, so a failed search or a throwing predicate leaves it where
// it was.
bool PlayerIndex::goToNext(const Predicate& predicate)
{
    for (std::size_t i = _current + 1; i < _timestamps.size(); ++i) {
        if (predicate(referencesOf(i))) {
            _current = i;
            return true;
        }
    }
    return false;
}

// Timestamps are distinct and ascending, so a step takes at least 1 ms and 0 marks the end.
milliseconds PlayerIndex::forwardPeriod() const
{
    if (empty() || _current + 1 == _timestamps.size())
        return milliseconds(0);
    return milliseconds(std::int64_t(_timestamps[_current + 1] - _timestamps[_current]));
}

milliseconds PlayerIndex::backwardPeriod() const
{
    if (empty() || _current == 0)
        return milliseconds(0);
    return milliseconds(std::int64_t(_timestamps[_current] - _timestamps[_current - 1]));
}

// An empty index may have no offsets at all, so referencesOf must not be asked then. The result
// points into the index's own list and does not outlast the next build or clear.
PlayerIndex::References PlayerIndex::current() const { return empty() ? References() : referencesOf(_current); }

PlayerIndex::References PlayerIndex::referencesOf(std::size_t entry) const
{
    return References(_references.data() + _firsts[entry], _firsts[entry + 1] - _firsts[entry]);
}

Milliseconds PlayerIndex::toAbsoluteTimestamp(milliseconds relative) const
{
    if (relative >= milliseconds(0))
        return _start + Milliseconds(std::uint64_t(relative.count()));
    // -(r + 1) + 1 stays in range for the lowest count.
    const Milliseconds magnitude(std::uint64_t(-(relative.count() + 1)) + 1);
    // Timestamps are unsigned, so the subtraction is made only where it cannot wrap: with start
    // 100, -30 gives 70 and -150 gives 0.
    return magnitude > _start ? Milliseconds(0) : _start - magnitude;
}

// Negative for a timestamp before the start; throws when the distance does not fit.
milliseconds PlayerIndex::toRelativeMs(Milliseconds timestamp) const { return signedDifference(timestamp, _start); }

} // namespace lumivexio::details
