#pragma once

#include "net/iface/Logger.h"

#include "common/testing/LogCapture.h"

namespace netiface::test {

// The lines of the "netiface" loggers while this lives, as "<level> <message>".
using LogCapture = common::testing::LogCapture<Logger>;

} // namespace netiface::test
