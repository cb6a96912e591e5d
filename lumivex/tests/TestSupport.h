#pragma once

#include "replication/testing/ReplicatedObject.h"

namespace lumivex::test {

using namespace netrep::testing;

} // namespace lumivex::test
