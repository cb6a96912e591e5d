#pragma once

#include "lumivexio/Schema.h"

#include <cstdint>
#include <utility>

namespace lumivexio {
class RecordFile;
}

// Versions of the record index and the upgrade of the oldest one, in memory only.
namespace lumivexio::details {

// All ten reference lists are empty; the timestamp plays no part.
bool isEmpty(const v1::RecordTimestampEntryT& entry);

// 1.0: a flat device frame list and nothing of the later structure.
bool isV1_0(const v1::RecordMetaT& meta);
// 1.1: the later structure without a version table.
bool isV1_1(const v1::RecordMetaT& meta);
// (1, 0), (1, 1), or (1, 2) for every index with a version table.
std::pair<std::int32_t, std::int32_t> getVersion(const v1::RecordMetaT& meta);

// Each returns false when it could not complete; nothing is raised.
// Lists the device block named by the 1.0 field; `file` must be open for reading.
bool updateMetaDeviceFromV1_0(RecordFile& file, v1::RecordMetaT& meta);
// One timestamp entry per 1.0 frame element, in list order, duplicates kept apart.
bool updateMetaFrameFromV1_0(v1::RecordMetaT& meta);
bool updateMetaFromV1_0(RecordFile& file, v1::RecordMetaT& meta);

// Brings an index read from `file` to the current structure and gives it a version table when
// it had none. False when a 1.0 upgrade stayed incomplete (its device block was unreadable):
// the record then lacks its device, which a writer must not make final.
bool patchMeta(RecordFile& file, v1::RecordMetaT& meta);
// The same for an index whose timestamp entries are held elsewhere; `hasEntries` says whether
// there are any.
bool patchMeta(RecordFile& file, v1::RecordMetaT& meta, bool hasEntries);

} // namespace lumivexio::details
