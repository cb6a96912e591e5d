#pragma once

#include "tesmir/fbs/Utils_generated.h"

#include <cstdint>
#include <map>

namespace tesmir {

// A map from uid to uid in ascending key order, stored as a vector of entries.
class UidToUid {
public:
    using Entries = flatbuffers::Vector<const fbs::UidToUidEntry*>;

    // The value at `key`, 0 when there is no entry.
    std::uint32_t valueUid(std::uint32_t key) const;
    // Inserts or replaces; a value 0 is an entry like any other. Whether the map changed.
    bool setValueUid(std::uint32_t key, std::uint32_t value);
    const std::map<std::uint32_t, std::uint32_t>& entries() const { return _map; }

    // 0 for an empty map, else the vector of the entries in key order.
    flatbuffers::Offset<Entries> flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder) const;
    // Replaces the entries; of equal keys the first wins; null leaves the map empty.
    void flatbuffersRead(const Entries* entries);

private:
    std::map<std::uint32_t, std::uint32_t> _map;
};

} // namespace tesmir
