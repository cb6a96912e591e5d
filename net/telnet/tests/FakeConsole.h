#pragma once

#include "common/testing/LoopbackTcpPeer.h"
#include "common/testing/WaitFor.h"

#include <QByteArray>

namespace telnet::testing {

// A console on 127.0.0.1: takes one connection at a time, records what it receives.
class FakeConsole {
public:
    quint16 port() const { return _peer.port(); }
    int connections() const { return _peer.connections(); }

    bool waitForClient(int count = 1) { return _peer.waitForClient(count); }
    void send(const QByteArray& bytes) { _peer.write(bytes); }
    void drop() { _peer.disconnectClient(); }

    // The next `count` bytes received.
    QByteArray receive(int count)
    {
        common::testing::waitFor([this, count] { return _peer.received().size() - _read >= count; });
        const auto bytes = _peer.received().mid(_read, count);
        _read += bytes.size();
        return bytes;
    }

private:
    common::testing::LoopbackTcpPeer _peer;
    int _read = 0;
};

} // namespace telnet::testing
