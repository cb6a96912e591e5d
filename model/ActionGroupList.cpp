/*
 * Expands the list definitions for ActionGroup in this one source file.
 */
#include "model/ActionGroupList.h"

NETREP_DEFINE_LIST(tesmir::ActionGroup);
