#include "lumivex/NotifySocketWorker.h"

#include "lumivex/NotifyDatagram.h"

namespace lumivex {

bool NotifySocketWorker::isPacketValid(const std::uint8_t* buffer, std::size_t length) const
{
    return NotifyDatagram::hasValidTrailer(buffer, length);
}

} // namespace lumivex
