/*
 * Places the tesmir::Target list definition that pairs with the header's NETREP_EXTERN_LIST.
 */
#include "model/show/TargetList.h"

NETREP_DEFINE_LIST(tesmir::Target);
