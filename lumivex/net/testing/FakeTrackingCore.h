#pragma once

#include "common/testing/LoopbackTcpPeer.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <vector>

namespace lumivex::net::testing {

// The tracking core's end of the link, for tests and benchmarks: listens on 127.0.0.1 at a port
// the system picks, takes one connection at a time, writes whatever bytes it is given and keeps
// what the application sends.
class FakeTrackingCore : public QObject {
    Q_OBJECT

public:
    struct Frame {
        std::uint32_t crc = 0;
        QByteArray payload;
    };

    explicit FakeTrackingCore(QObject* parent = nullptr);

    quint16 port() const { return _peer.port(); }
    // Connections accepted so far.
    int connections() const { return _peer.connections(); }
    bool isConnected() const { return _peer.isConnected(); }

    // The payload behind its header; the CRC field is the payload's when `useCrc` is set, else 0.
    static QByteArray frame(const QByteArray& payload, bool useCrc = true);

    // Queues raw bytes on the current connection and pushes them out; false without one.
    bool write(const QByteArray& bytes) { return _peer.write(bytes); }
    void disconnectClient() { _peer.disconnectClient(); }

    // Every byte received on every connection, and those bytes cut into frames (a trailing part
    // of a frame is left out).
    const QByteArray& received() const { return _peer.received(); }
    std::vector<Frame> receivedFrames() const;

private:
    common::testing::LoopbackTcpPeer _peer;
};

} // namespace lumivex::net::testing
