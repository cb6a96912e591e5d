/*
 * Gives Qt runtime names for both packet pointers, without the namespace prefix.
 */
#include "psn/MetaTypes.h"

namespace psn {

void registerMetaTypes()
{
    qRegisterMetaType<SharedInfoPacketChunk>("SharedInfoPacketChunk");
    qRegisterMetaType<SharedDataPacketChunk>("SharedDataPacketChunk");
}

} // namespace psn
