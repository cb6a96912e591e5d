/*
 * Places the tesmir::Tracker list definition that pairs with the header's NETREP_EXTERN_LIST.
 */
#include "model/show/TrackerList.h"

NETREP_DEFINE_LIST(tesmir::Tracker);
