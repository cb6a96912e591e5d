#pragma once

#include "common/Assign.h"

namespace netsession {

using common::assignAndNotify;

} // namespace netsession
