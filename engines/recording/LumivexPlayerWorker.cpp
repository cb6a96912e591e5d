/*
 * Sends the replay's warnings to the player engine's log and holds the one instantiation of the
 * worker template for this library's entries.
 */
#include "engines/recording/LumivexPlayerWorker.h"

#include "lumivex/media/RecordPlayerWorkerImpl.h"
#include "model/Logger.h"

namespace tvex {

void RecordReplay::warnEntryRead(const void*, bool complete, const char* what)
{
    tesmir::Logger::PLAYERENGINE->warn("{} {}", complete ? "Fail to read complete record entry" : "Fail to read record entry", what);
}

void RecordReplay::warnLateTick(const void*, std::uint64_t ms, std::uint64_t timeout, std::uint64_t fetched)
{
    tesmir::Logger::PLAYERENGINE->warn(
        "Read of {} ms took more than {} ms. Only {} ms have been fetched. Go to position to avoid accumulating latency", ms,
        timeout, fetched);
}

void RecordReplay::warnWorkerError(const void*, int code, const QString& reason)
{
    tesmir::Logger::PLAYERENGINE->warn("[ {} ] \"{}\"", code, reason.toStdString());
}

} // namespace tvex

// Pairs with the extern template in the header: other sources skip instantiating the template and
// link to this one, which needs the implementation header included above.
template class lumivex::RecordPlayerWorker<tvex::RecordReplay>;
