/*
 * Places the tesmir::UwbAnchor list definition that pairs with the header's NETREP_EXTERN_LIST.
 */
#include "model/show/UwbAnchorList.h"

NETREP_DEFINE_LIST(tesmir::UwbAnchor);
