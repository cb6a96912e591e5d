/*
 * Registers the replay payload types with Qt, the camera library's own ones first.
 */
#include "engines/recording/PlayerRecordEntry.h"

namespace tvex {

void registerPlayerMetaTypes()
{
    lumivex::registerPlayerMetaTypes();
    qRegisterMetaType<PlayerRecordEntryPtr>();
    qRegisterMetaType<UwbSystemMetas>();
    qRegisterMetaType<UwbAnchorMetas>();
}

} // namespace tvex
