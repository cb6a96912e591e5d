/*
 * Pairs with the NETREP_EXTERN_LIST line of the header for this item type.
 */
#include "lumivex/CalibrationMarkerList.h"

NETREP_DEFINE_LIST(lumivex::CalibrationMarker);
