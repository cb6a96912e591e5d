#pragma once

#include "engines/recording/AbstractPlayerWorker.h"
#include "lumivex/media/RecordPlayerWorker.h"

namespace tvex {

// The player library's record replay: devices, UWB tag, system and anchor metas and the
// "eliko-report" debug reports; its warnings go to the player engine's log.
struct RecordReplay {
    using AbstractWorker = AbstractPlayerWorker;
    using Entry = PlayerRecordEntry;
    static constexpr bool REPLAYS_UWB_INFRASTRUCTURE = true;
    static void warnEntryRead(const void* worker, bool complete, const char* what);
    static void warnLateTick(const void* worker, std::uint64_t ms, std::uint64_t timeout, std::uint64_t fetched);
    static void warnWorkerError(const void* player, int code, const QString& reason);
};

} // namespace tvex

extern template class lumivex::RecordPlayerWorker<tvex::RecordReplay>;

namespace tvex {

// Replays one ".lumivex" record file for the player library's player.
class LumivexPlayerWorker : public lumivex::RecordPlayerWorker<RecordReplay> {
    Q_OBJECT

public:
    using RecordPlayerWorker::RecordPlayerWorker;
};

} // namespace tvex
