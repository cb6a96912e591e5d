/*
 * Supplies the definitions behind lists of ImuBeacon through the shared macro.
 */
#include "model/ImuBeaconList.h"

NETREP_DEFINE_LIST(tesmir::ImuBeacon);
