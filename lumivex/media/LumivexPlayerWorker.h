#pragma once

#include "lumivex/media/AbstractPlayerWorker.h"
#include "lumivex/media/RecordPlayerWorker.h"

namespace lumivex {

// The camera library's record replay: devices and UWB tag metas, no UWB systems, anchors or
// debug reports; its warnings go to "lumivex.media.devicePlayer".
struct LumivexRecordReplay {
    using AbstractWorker = AbstractPlayerWorker;
    using Entry = PlayerRecordEntry;
    static constexpr bool REPLAYS_UWB_INFRASTRUCTURE = false;
    static void warnEntryRead(const void* worker, bool complete, const char* what);
    static void warnLateTick(const void* worker, std::uint64_t ms, std::uint64_t timeout, std::uint64_t fetched);
    static void warnWorkerError(const void* player, int code, const QString& reason);
};

extern template class RecordPlayerWorker<LumivexRecordReplay>;

// Replays one ".lumivex" record file for the camera library's player.
class LumivexPlayerWorker : public RecordPlayerWorker<LumivexRecordReplay> {
    Q_OBJECT

public:
    using RecordPlayerWorker::RecordPlayerWorker;
};

} // namespace lumivex
