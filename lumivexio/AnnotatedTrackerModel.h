#pragma once

#include "lumivexio/AnnotatedTrackerModelEntry.h"
#include "lumivexio/Milliseconds.h"
#include "lumivexio/Schema.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumivexio {

// The annotated trackers of one annotation source, in the order their uids first came: whether
// each is alive at a time and where it is, its measures joined by smooth Bezier curves. An
// unknown uid gives empty results, never an error. A value; no locks.
class AnnotatedTrackerModel {
public:
    using Entry = AnnotatedTrackerModelEntry;

    bool contains(std::uint32_t uid) const;
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    // Valid until an entry is added or removed.
    std::optional<std::reference_wrapper<Entry>> getRef(std::uint32_t uid);
    std::optional<std::reference_wrapper<const Entry>> getRef(std::uint32_t uid) const;
    std::optional<Entry> get(std::uint32_t uid) const;
    // Appends an empty entry for a new uid.
    Entry& getOrInsert(std::uint32_t uid);

    // The first measure of a millisecond stays; later ones are dropped.
    void addMeasure(v1::AnnotatedTrackerMeasureT measure);
    void addMeta(v1::AnnotatedTrackerMetaT meta);
    bool remove(std::uint32_t uid);
    void clear() { _entries.clear(); }

    std::vector<Entry> entries() const { return _entries; }
    std::vector<std::uint32_t> entryUids() const;
    // The earliest first measure and the latest last measure over the entries; an entry without
    // measures counts as 0.
    Milliseconds minTimestamp() const;
    Milliseconds maxTimestamp() const;

    bool isAlive(std::uint32_t uid, Milliseconds time) const;
    bool isDead(std::uint32_t uid, Milliseconds time) const { return !isAlive(uid, time); }
    std::string getName(std::uint32_t uid) const;
    // The measure stored at `time`; the first (last) one before (after) the measures; otherwise
    // position, rotation and scale on the curves through the measures around `time`, absent
    // vectors counting as zero. Rotations interpolate as plain numbers, without wrapping at pi.
    // Whether the tracker is alive then is not considered.
    std::optional<v1::AnnotatedTrackerMeasureT> getMeasure(std::uint32_t uid, Milliseconds time) const;

private:
    std::vector<Entry> _entries;
};

} // namespace lumivexio
