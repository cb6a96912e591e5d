#pragma once

#include "lumivexio/Schema.h"
#include "lumivexio/TimestampEntries.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumivexio::details {

// The index a recorder builds, kept compact: the record meta without its timestamp entries, and
// the entries as 32-byte references grouped by millisecond. It packs into the same RecordMeta
// table the object form would, byte for byte.
class RecordIndex {
public:
    using Match = std::function<bool(const TimestampReference&)>;

    RecordIndex() = default;
    // Takes over an index read from a file; its timestamp entries move into the compact form.
    explicit RecordIndex(v1::RecordMetaT&& meta);

    // Everything but the timestamp entries, which stay empty here.
    v1::RecordMetaT& meta() { return _meta; }
    const v1::RecordMetaT& meta() const { return _meta; }
    std::size_t entryCount() const { return _entries.size(); }

    std::optional<std::uint64_t> implicitStartTimestamp() const { return _entries.firstTimestamp(); }
    std::optional<std::uint64_t> implicitEndTimestamp() const { return _entries.lastTimestamp(); }
    // The first timestamp initialises both ends, later ones widen them.
    void updateStartEndTimestamp(std::uint64_t timestamp);
    // Never inside the indexed span: raise invalid_argument with the numbers.
    void overrideStartTimestamp(std::uint64_t timestamp);
    void overrideEndTimestamp(std::uint64_t timestamp);

    // Indexes the block at `offset` the way its write does: descriptions replace the entry of
    // their uid, timed records join the entry of their millisecond (replacing an earlier
    // reference with the same key where their kind has one).
    void add(std::uint64_t offset, const v1::DeviceT& record);
    void add(std::uint64_t offset, const v1::AnnotatedTrackerMetaT& record);
    void add(std::uint64_t offset, const v1::ActionAreaT& record);
    void add(std::uint64_t offset, const v1::UwbTagMetaT& record);
    void add(std::uint64_t offset, const v1::UwbSystemMetaT& record);
    void add(std::uint64_t offset, const v1::UwbAnchorMetaT& record);
    void add(std::uint64_t offset, const v1::ImuBeaconT& record);
    void add(std::uint64_t offset, const v1::AnnotatedTrackerMeasureT& record);
    void add(std::uint64_t offset, const v1::AnnotatedTrackerSegmentationT& record);
    void add(std::uint64_t offset, const v1::UwbTagMeasureT& record);
    void add(std::uint64_t offset, const v1::UwbAnchorMeasureT& record);
    void add(std::uint64_t offset, const v1::CameraFrameMaskT& record);
    void add(std::uint64_t offset, const v1::DebugReportT& record);
    void add(std::uint64_t offset, const v1::DepthMapFrameT& record);
    void add(std::uint64_t offset, const v1::CameraFrameT& record);
    void add(std::uint64_t offset, const v1::DeviceFrameT& record);
    // The index forms of the oldest records.
    void addDeprecated(std::uint64_t offset, const v1::DeviceFrameT& record);
    void addDeprecated(std::uint64_t offset, const v1::DeviceT& record);

    // Removal of timed references. Each returns whether a reference went. With `cleanUp`, the
    // entries the removal leaves empty leave the index.
    bool removeAt(std::uint64_t timestamp, TimestampList list, const Match& match, bool cleanUp);
    bool removeEverywhere(TimestampList list, const Match& match, bool cleanUp);

    flatbuffers::Offset<v1::RecordMeta> pack(flatbuffers::FlatBufferBuilder& builder) const;

    // The changes since the last clearChanges, packed as an index that lists only the entries
    // they left and no dates: with the record meta as it stands, they bring the index they were
    // packed from back when applied, entry by entry, to the index they followed. Only when
    // changesAreEntries: else the whole index must be told.
    bool changesAreEntries() const { return _entries.changesAreEntries(); }
    flatbuffers::Offset<v1::RecordMeta> packChanges(flatbuffers::FlatBufferBuilder& builder) const;
    void clearChanges() { _entries.clearChanges(); }
    // Takes the record meta of `changes` but the dates, and its entries in place of those of
    // their milliseconds.
    void applyChanges(v1::RecordMetaT&& changes);

private:
    // `entries` is how many `forEachEntry` visits, when known.
    template <class ForEachEntry>
    flatbuffers::Offset<v1::RecordMeta> pack(flatbuffers::FlatBufferBuilder& builder, const ForEachEntry& forEachEntry,
        std::size_t entries, bool withDates) const;
    void addTimed(std::uint64_t timestamp, const TimestampReference& reference, const Match& replaces);
    // Timed records that replace the reference of their uid in their millisecond.
    template <class Record>
    void addByUid(TimestampList list, std::uint64_t offset, const Record& record);
    flatbuffers::Offset<v1::RecordTimestampEntry> packEntry(flatbuffers::FlatBufferBuilder& builder,
        const TimestampEntries::Entry& entry, std::vector<flatbuffers::uoffset_t>& scratch) const;

    v1::RecordMetaT _meta;
    TimestampEntries _entries;
    bool _timestampsSet = false;
    ReferenceExtras _extras;
};

// Meta-level lists ({uid, offset} entries): true when something went.
template <class Entries>
bool eraseEntries(Entries& entries)
{
    const bool any = !entries.empty();
    entries.clear();
    return any;
}

template <class Entries>
bool eraseEntriesWithUid(Entries& entries, std::uint32_t uid)
{
    const auto before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [uid](const auto& entry) { return entry->uid == uid; }),
        entries.end());
    return entries.size() != before;
}

} // namespace lumivexio::details
