/*
 * Connects in the constructor, then floods from a worker thread that shares atomics with its
 * owner, plus the descriptor, which stays open until that thread is joined.
 */
#include "common/testing/FloodingTcpPeer.h"

#include "common/testing/PlainLoopbackSocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace common::testing {

FloodingTcpPeer::FloodingTcpPeer(quint16 port, QByteArray chunk, std::function<bool()> enough)
    : _chunk(std::move(chunk))
    , _enough(std::move(enough))
{
    _fd = connectToLoopback(port);
    if (_fd >= 0)
        _thread = std::thread([this] { run(); });
    else
        _flooding = false;
}

FloodingTcpPeer::~FloodingTcpPeer() { stop(); }

void FloodingTcpPeer::run()
{
    while (!_stopping && !_enough() && sendAll(_fd, _chunk.constData(), std::size_t(_chunk.size())))
        ++_chunks;
    _flooding = false;
}

void FloodingTcpPeer::stop()
{
    _stopping = true;
    if (_fd < 0)
        return;
    // A write that waits for room ends too.
    ::shutdown(_fd, SHUT_RDWR);
    if (_thread.joinable())
        _thread.join();
    ::close(_fd);
    // Makes a second stop, such as the destructor's after an explicit one, return early instead of
    // closing a reused descriptor.
    _fd = -1;
}

} // namespace common::testing
