/*
 * Supplies the definitions behind lists of ActionScript through the shared macro.
 */
#include "model/ActionScriptList.h"

NETREP_DEFINE_LIST(tesmir::ActionScript);
