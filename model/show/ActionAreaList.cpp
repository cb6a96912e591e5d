#include "model/show/ActionAreaList.h"

NETREP_DEFINE_LIST(tesmir::ActionArea);
