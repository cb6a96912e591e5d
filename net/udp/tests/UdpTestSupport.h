#pragma once

#include "net/udp/Datagram.h"
#include "net/udp/Logger.h"
#include "net/udp/Timestamp.h"

#include "common/testing/FreePort.h"
#include "common/testing/LogCapture.h"
#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <cstdint>

namespace netudp::testing {

using common::testing::freeUdpPort;
using common::testing::runQueued;
using common::testing::waitFor;
using LogCapture = common::testing::LogCapture<Logger>;
using ManualClock = common::testing::ManualClock<Timestamp, std::uint64_t>;

// The bytes a datagram carries.
inline QByteArray payloadOf(const SharedDatagram& datagram)
{
    return QByteArray(reinterpret_cast<const char*>(datagram->buffer()), int(datagram->length()));
}

// Bytes the system holds for the datagrams queued on a socket, grown by each arrival; read
// without consuming anything or running any event.
std::uint32_t queuedMemory(qintptr descriptor);

} // namespace netudp::testing
