/*
 * Holds the NETREP_DEFINE_LIST line that pairs with the header's NETREP_EXTERN_LIST for
 * tesmir::User.
 */
#include "model/layout/UserList.h"

NETREP_DEFINE_LIST(tesmir::User);
