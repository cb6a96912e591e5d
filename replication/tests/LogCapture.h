#pragma once

#include "replication/Logger.h"

#include "common/testing/LogCapture.h"

namespace netrep::test {

// Collects what the library logs while it lives (the shape every library's tests share).
using LogCapture = common::testing::LogCapture<Logger>;

} // namespace netrep::test
