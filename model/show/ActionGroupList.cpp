#include "model/show/ActionGroupList.h"

NETREP_DEFINE_LIST(tesmir::ActionGroup);
