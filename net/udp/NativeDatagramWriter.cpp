#include "net/udp/NativeDatagramWriter.h"

#include <QUdpSocket>

#if defined(Q_OS_LINUX)
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#define NETUDP_NATIVE_SEND 1
#endif

#include <cstring>

namespace netudp {

struct NativeDatagramWriter::Private {
#if defined(NETUDP_NATIVE_SEND)
    // The last destination as the system takes it, for a socket of `family`.
    QHostAddress address;
    quint16 port = 0;
    int family = AF_UNSPEC;
    sockaddr_storage to {};
    socklen_t size = 0;

    bool convert(const QHostAddress& destination, quint16 destinationPort, int socketFamily);
#endif
};

#if defined(NETUDP_NATIVE_SEND)

namespace {

// IPv4 sockets, and IPv6 sockets that may also carry IPv4 (bound to any address).
int familyOf(const QUdpSocket& socket)
{
    return socket.localAddress().protocol() == QAbstractSocket::IPv4Protocol ? AF_INET : AF_INET6;
}

} // namespace

bool NativeDatagramWriter::Private::convert(const QHostAddress& destination, quint16 destinationPort, int socketFamily)
{
    if (size != 0 && family == socketFamily && port == destinationPort && address == destination)
        return true;
    size = 0;
    to = {};
    const auto protocol = destination.protocol();
    if (protocol == QAbstractSocket::IPv4Protocol && socketFamily == AF_INET) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(to);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(destinationPort);
        v4.sin_addr.s_addr = htonl(destination.toIPv4Address());
        size = sizeof(v4);
    } else if ((protocol == QAbstractSocket::IPv4Protocol || protocol == QAbstractSocket::IPv6Protocol)
        && socketFamily == AF_INET6 && destination.scopeId().isEmpty()) {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(to);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(destinationPort);
        if (protocol == QAbstractSocket::IPv6Protocol) {
            const Q_IPV6ADDR bytes = destination.toIPv6Address();
            std::memcpy(&v6.sin6_addr, &bytes, sizeof(v6.sin6_addr));
        } else {
            // An IPv4 destination from a dual-stack socket takes its mapped form, as Qt sends it.
            v6.sin6_addr.s6_addr[10] = 0xFF;
            v6.sin6_addr.s6_addr[11] = 0xFF;
            const quint32 v4 = htonl(destination.toIPv4Address());
            std::memcpy(v6.sin6_addr.s6_addr + 12, &v4, sizeof(v4));
        }
        size = sizeof(v6);
    }
    address = destination;
    port = destinationPort;
    family = socketFamily;
    return size != 0;
}

#endif

NativeDatagramWriter::NativeDatagramWriter()
    : d(std::make_unique<Private>())
{
}

NativeDatagramWriter::~NativeDatagramWriter() = default;

qint64 NativeDatagramWriter::write(
    QUdpSocket& socket, const char* bytes, qint64 length, const QHostAddress& address, quint16 port)
{
#if defined(NETUDP_NATIVE_SEND)
    const auto descriptor = socket.socketDescriptor();
    if (descriptor >= 0 && socket.state() == QAbstractSocket::BoundState && length >= 0
        && d->convert(address, port, familyOf(socket))) {
        ssize_t sent;
        do {
            sent = ::sendto(int(descriptor), bytes, std::size_t(length), MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&d->to),
                d->size);
        } while (sent < 0 && errno == EINTR);
        if (sent >= 0)
            return qint64(sent);
    }
#endif
    return socket.writeDatagram(bytes, length, address, port);
}

} // namespace netudp
