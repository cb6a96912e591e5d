/*
 * Holds the NETREP_DEFINE_LIST line that pairs with the header's NETREP_EXTERN_LIST for
 * tesmir::UserScreen.
 */
#include "model/layout/UserScreenList.h"

NETREP_DEFINE_LIST(tesmir::UserScreen);
