#include "model/UserScreenList.h"

NETREP_DEFINE_LIST(tesmir::UserScreen);
