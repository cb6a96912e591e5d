#include "model/UserPageList.h"

NETREP_DEFINE_LIST(tesmir::UserPage);
