#include "engines/recording/PlayerRecordEntry.h"

namespace tvex {

void registerPlayerMetaTypes()
{
    qRegisterMetaType<PlayerRecordEntryPtr>();
    qRegisterMetaType<DevicePtrs>();
    qRegisterMetaType<UwbTagMetas>();
    qRegisterMetaType<UwbSystemMetas>();
    qRegisterMetaType<UwbAnchorMetas>();
}

} // namespace tvex
