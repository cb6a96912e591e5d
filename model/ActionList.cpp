/*
 * Expands the list definitions for Action in this one source file.
 */
#include "model/ActionList.h"

NETREP_DEFINE_LIST(tesmir::Action);
