#pragma once

#include "lumivexio/PlayerRecordEntryFilter.h"
#include "lumivexio/TimestampReferences.h"

// Whether a filter lets a block reference of an index entry through, decided before any block
// is read.
namespace lumivexio::details {

// Camera frames without uid always pass. A device frame passes when one of its cameras is
// asked for; it is never split.
bool passes(const TimestampReference& reference, const PlayerRecordEntryFilter& filter, const ReferenceExtras& extras);

} // namespace lumivexio::details
