/*
 * Passes each log line of a list to the object list logger at debug, info, warn or error level;
 * the address in front tells lists apart when several log at once.
 */
#include "replication/obj/BaseList.h"

#include "replication/Logger.h"

namespace netrep::obj {

void BaseList::logDebug(const char* text) const
{
    Logger::OBJECT_LIST->debug("[{}] {}", static_cast<const void*>(this), text);
}

void BaseList::logInfo(const char* text) const
{
    Logger::OBJECT_LIST->info("[{}] {}", static_cast<const void*>(this), text);
}

void BaseList::logWarn(const char* text) const
{
    Logger::OBJECT_LIST->warn("[{}] {}", static_cast<const void*>(this), text);
}

void BaseList::logErr(const char* text) const
{
    Logger::OBJECT_LIST->error("[{}] {}", static_cast<const void*>(this), text);
}

} // namespace netrep::obj
