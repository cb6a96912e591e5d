/*
 * Puts the list definitions for Module into one translation unit.
 */
#include "model/ModuleList.h"

NETREP_DEFINE_LIST(tesmir::Module);
