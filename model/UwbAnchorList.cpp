#include "model/UwbAnchorList.h"

NETREP_DEFINE_LIST(tesmir::UwbAnchor);
