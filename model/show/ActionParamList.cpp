#include "model/show/ActionParamList.h"

NETREP_DEFINE_LIST(tesmir::ActionParam);
