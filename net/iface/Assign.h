#pragma once

#include "common/Assign.h"

namespace netiface {

using common::assignAndNotify;
using common::assignReplicated;

} // namespace netiface
