/*
 * Places the tesmir::Uwb list definition that pairs with the header's NETREP_EXTERN_LIST.
 */
#include "model/show/UwbList.h"

NETREP_DEFINE_LIST(tesmir::Uwb);
