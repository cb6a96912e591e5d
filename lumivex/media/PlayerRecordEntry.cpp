/*
 * Registers the three payload types that Q_DECLARE_METATYPE declares in the header.
 */
#include "lumivex/media/PlayerRecordEntry.h"

namespace lumivex {

void registerPlayerMetaTypes()
{
    qRegisterMetaType<PlayerRecordEntryPtr>();
    qRegisterMetaType<DevicePtrs>();
    qRegisterMetaType<UwbTagMetas>();
}

} // namespace lumivex
