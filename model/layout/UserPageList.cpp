/*
 * Holds the NETREP_DEFINE_LIST line that pairs with the header's NETREP_EXTERN_LIST for
 * tesmir::UserPage.
 */
#include "model/layout/UserPageList.h"

NETREP_DEFINE_LIST(tesmir::UserPage);
