#include "common/testing/FloodingTcpPeer.h"

#include "common/testing/PlainLoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace common::testing {

FloodingTcpPeer::FloodingTcpPeer(quint16 port, QByteArray chunk, std::function<bool()> enough)
    : _chunk(std::move(chunk))
    , _enough(std::move(enough))
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        _fd = fd;
        _thread = std::thread([this] { run(); });
    } else {
        if (fd >= 0)
            ::close(fd);
        _flooding = false;
    }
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
    _fd = -1;
}

} // namespace common::testing
