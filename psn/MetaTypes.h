#pragma once

#include "psn/DataPacketChunk.h"
#include "psn/InfoPacketChunk.h"

#include <QMetaType>

Q_DECLARE_METATYPE(psn::SharedInfoPacketChunk)
Q_DECLARE_METATYPE(psn::SharedDataPacketChunk)

namespace psn {

// Registers the received-packet pointers for queued signals as "SharedInfoPacketChunk" and
// "SharedDataPacketChunk". Safe to call more than once.
void registerMetaTypes();

} // namespace psn
