#include "model/TrackerList.h"

NETREP_DEFINE_LIST(tesmir::Tracker);
