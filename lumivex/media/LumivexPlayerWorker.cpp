/*
 * Sends the replay's warnings to the media device player log, each line led by the worker's or
 * player's address, and holds the explicit instantiation of the shared worker template. The header
 * declares that instantiation extern, so the template's members are compiled here, where
 * RecordPlayerWorkerImpl.h is included.
 */
#include "lumivex/media/LumivexPlayerWorker.h"

#include "lumivex/Logger.h"
#include "lumivex/media/RecordPlayerWorkerImpl.h"

namespace lumivex {

void LumivexRecordReplay::warnEntryRead(const void* worker, bool, const char* what)
{
    Logger::MEDIA_DEVICE_PLAYER->error("[{}] Fail to read record entry {}", worker, what);
}

void LumivexRecordReplay::warnLateTick(
    const void* worker, std::uint64_t ms, std::uint64_t timeout, std::uint64_t fetched)
{
    Logger::MEDIA_DEVICE_PLAYER->error("[{}] Read of {} ms took more than {} ms. Only {} ms have been fetched. Go to "
                                       "position to avoid accumulating latency",
        worker, ms, timeout, fetched);
}

void LumivexRecordReplay::warnWorkerError(const void* player, int code, const QString& reason)
{
    Logger::MEDIA_DEVICE_PLAYER->error("[{}] [{}] {}", player, code, reason.toStdString());
}

template class RecordPlayerWorker<LumivexRecordReplay>;

} // namespace lumivex
