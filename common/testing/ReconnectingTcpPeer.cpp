#include "common/testing/ReconnectingTcpPeer.h"

#include "common/testing/PlainLoopbackSocket.h"

#include <unistd.h>

#include <utility>

namespace common::testing {

namespace {

// How long a connection or a send waits for the server before the loop looks whether it is
// stopped: a server that takes no connection for a while leaves them waiting in its backlog.
constexpr int WAIT_MS = 100;

} // namespace

ReconnectingTcpPeer::ReconnectingTcpPeer(quint16 port, QByteArray chunk)
    : _port(port)
    , _chunk(std::move(chunk))
    , _thread([this] { run(); })
{
}

ReconnectingTcpPeer::~ReconnectingTcpPeer() { stop(); }

void ReconnectingTcpPeer::run()
{
    while (!_stopping) {
        const int fd = connectToLoopback(_port, WAIT_MS);
        if (fd < 0)
            continue;
        sendAll(fd, _chunk.constData(), std::size_t(_chunk.size()));
        ::close(fd);
    }
}

void ReconnectingTcpPeer::stop()
{
    _stopping = true;
    if (_thread.joinable())
        _thread.join();
}

} // namespace common::testing
