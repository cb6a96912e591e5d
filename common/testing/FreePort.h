#pragma once

#include <QtGlobal>

namespace common::testing {

// A loopback UDP port nobody holds at the moment of the call.
quint16 freeUdpPort();
// A loopback TCP port nobody listens on at the moment of the call.
quint16 freeTcpPort();

} // namespace common::testing
