/*
 * Places the tesmir::Timecode list definition that pairs with the header's NETREP_EXTERN_LIST.
 */
#include "model/show/TimecodeList.h"

NETREP_DEFINE_LIST(tesmir::Timecode);
