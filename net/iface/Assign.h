#pragma once

#include "common/Assign.h"
#include "replication/obj/AssignReplicated.h"

namespace netiface {

using common::assignAndNotify;
using netrep::obj::assignReplicated;

} // namespace netiface
