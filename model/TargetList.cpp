#include "model/TargetList.h"

NETREP_DEFINE_LIST(tesmir::Target);
