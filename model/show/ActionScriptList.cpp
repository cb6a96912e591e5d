#include "model/show/ActionScriptList.h"

NETREP_DEFINE_LIST(tesmir::ActionScript);
