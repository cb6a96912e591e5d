#include "model/UserList.h"

NETREP_DEFINE_LIST(tesmir::User);
