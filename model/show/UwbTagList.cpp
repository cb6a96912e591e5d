/*
 * Places the tesmir::UwbTag list definition that pairs with the header's NETREP_EXTERN_LIST.
 */
#include "model/show/UwbTagList.h"

NETREP_DEFINE_LIST(tesmir::UwbTag);
