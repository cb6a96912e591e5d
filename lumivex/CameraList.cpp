/*
 * Pairs with the NETREP_EXTERN_LIST in the header, for the same element type.
 */
#include "lumivex/CameraList.h"

NETREP_DEFINE_LIST(lumivex::Camera);
