/*
 * Expands the defining macro that pairs with the header's extern one.
 */
#include "model/UwbTagList.h"

NETREP_DEFINE_LIST(tesmir::UwbTag);
