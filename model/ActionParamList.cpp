/*
 * Supplies the definitions behind lists of ActionParam through the shared macro.
 */
#include "model/ActionParamList.h"

NETREP_DEFINE_LIST(tesmir::ActionParam);
