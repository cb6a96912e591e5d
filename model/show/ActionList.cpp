#include "model/show/ActionList.h"

NETREP_DEFINE_LIST(tesmir::Action);
