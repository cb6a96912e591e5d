/*
 * Holds the list's NETREP_DEFINE_LIST, counterpart of the NETREP_EXTERN_LIST in its header.
 */
#include "model/show/ImuBeaconList.h"

NETREP_DEFINE_LIST(tesmir::ImuBeacon);
