/*
 * Expands the list definitions for ActionArea in this one source file.
 */
#include "model/ActionAreaList.h"

NETREP_DEFINE_LIST(tesmir::ActionArea);
