#pragma once

#include "lumivex/media/PlayerRecordEntry.h"

namespace tvex {

// The camera library's entry with the UWB anchor measures and debug reports the application
// replays too.
struct PlayerRecordEntry : lumivex::PlayerRecordEntry {
    // Always empty: anchor measures are not replayed.
    std::vector<bapi::lumivexio::v1::UwbAnchorMeasureT> uwbAnchorMeasures;
    std::vector<bapi::lumivexio::v1::DebugReportT> debugReports;
};

using PlayerRecordEntryPtr = std::shared_ptr<const PlayerRecordEntry>;
using lumivex::DevicePtrs;
using lumivex::UwbTagMetas;
using UwbSystemMetas = std::vector<bapi::lumivexio::v1::UwbSystemMetaT>;
using UwbAnchorMetas = std::vector<bapi::lumivexio::v1::UwbAnchorMetaT>;

// Makes the payloads known to Qt so they can be queued between threads; idempotent.
void registerPlayerMetaTypes();

} // namespace tvex

Q_DECLARE_METATYPE(tvex::PlayerRecordEntryPtr)
Q_DECLARE_METATYPE(tvex::UwbSystemMetas)
Q_DECLARE_METATYPE(tvex::UwbAnchorMetas)
