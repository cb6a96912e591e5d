/*
 * Defines the device list's template code, which the header declares extern, through the list
 * macro.
 */
#include "lumivex/DeviceList.h"

NETREP_DEFINE_LIST(lumivex::Device);
