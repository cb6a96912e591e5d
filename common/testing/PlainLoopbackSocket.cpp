/*
 * Wraps blocking IPv4 stream sockets on loopback: one function listens, one connects, and two loop
 * until a whole buffer has passed. The caller owns each descriptor returned and closes it.
 */
#include "common/testing/PlainLoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>

namespace common::testing {

int listenOnLoopback(sockaddr_in& address)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port zero asks the system for a free port; getsockname below then writes the chosen one, in
    // network byte order, back into `address`.
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::listen(listener, 1);
    socklen_t length = sizeof(address);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    return listener;
}

// The timeout is split into seconds and microseconds: 1500 gives 1 s and 500000 µs. Zero means no
// limit, and receiving is not bounded in either case.
int connectToLoopback(std::uint16_t port, int timeoutMs)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    // Linux bounds a blocking connect by the send timeout as well.
    const timeval timeout {timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
        return fd;
    ::close(fd);
    return -1;
}

bool sendAll(int fd, const void* data, std::size_t length)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (std::size_t done = 0; done < length;) {
        // One send may take only part of the data, so the loop resumes at `done`. MSG_NOSIGNAL
        // turns a closed peer into an error return instead of a SIGPIPE that would end the
        // process.
        const auto n = ::send(fd, bytes + done, length - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool receiveAll(int fd, void* data, std::size_t length)
{
    auto* bytes = static_cast<std::uint8_t*>(data);
    // A length of zero returns true without touching the socket. On failure the bytes already
    // received stay in `data`, but their number is not reported.
    for (std::size_t done = 0; done < length;) {
        const auto n = ::recv(fd, bytes + done, length - done, 0);
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace common::testing
