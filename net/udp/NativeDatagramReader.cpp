/*
 * Reads UDP datagrams on Linux directly from a socket descriptor, getting payload, sender,
 * destination and hop limit from one recvmsg call. attach asks the kernel for the extra data and
 * must succeed before receive; payload, length and fillAddressing then describe the datagram last
 * received. Address texts are cached between datagrams, so a repeated sender costs a comparison
 * instead of a conversion. On other platforms attach and receive just report failure.
 */
#include "net/udp/NativeDatagramReader.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(Q_OS_LINUX)
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#define NETUDP_NATIVE_RECEIVE 1
#endif

namespace netudp {

namespace {

// A raw address with the text Qt gives it, rebuilt only when the raw address changes.
struct CachedAddress {
    int family = 0;
    std::array<std::uint8_t, 16> bytes {};
    std::uint32_t scope = 0;
    QString text;

    // A null text marks an entry that was never filled, so the first lookup misses. The family is
    // compared before the bytes, so size, 4 for IPv4 and 16 for IPv6, fits what was stored.
    bool matches(int otherFamily, const void* otherBytes, std::size_t size, std::uint32_t otherScope) const
    {
        return !text.isNull() && family == otherFamily && scope == otherScope
            && std::memcmp(bytes.data(), otherBytes, size) == 0;
    }

    // Leaves text as it was, so the caller must set it right after; otherwise matches would pair
    // the new address with the old text.
    void store(int otherFamily, const void* otherBytes, std::size_t size, std::uint32_t otherScope)
    {
        family = otherFamily;
        bytes.fill(0);
        std::memcpy(bytes.data(), otherBytes, size);
        scope = otherScope;
    }
};

} // namespace

struct NativeDatagramReader::Private {
    // Borrowed from the caller: detach forgets it without closing it. -1 means not attached.
    qintptr descriptor = -1;
    std::uint16_t localPort = 0;
    // Allocated at the first attach, so workers without input do not pay for it.
    std::vector<std::uint8_t> buffer;
    // Full length of the datagram, even if not all of it fitted.
    std::size_t length = 0;
    // Where the last datagram's first bytes went, and how many fitted there.
    std::uint8_t* into = nullptr;
    std::size_t capacity = 0;

    CachedAddress sender;
    std::uint16_t senderPort = 0;
    // Kept apart from the cached address, which outlives a datagram that carries no usable sender.
    bool hasSender = false;
    CachedAddress destination;
    bool hasDestination = false;
    // -1 means the datagram came without a hop limit, as 0 is a possible value.
    int hopLimit = -1;

#if defined(NETUDP_NATIVE_RECEIVE)
    // Only the options of the socket's own family are read, as Qt does: an IPv4 datagram on a
    // dual-stack socket shows its IPv4-mapped destination and no hop limit, as before.
    int level = IPPROTO_IP;
    sockaddr_storage from {};
    // Room for packet information and hop limit of either family.
    alignas(cmsghdr) std::array<char, 256> control {};

    void readSender(socklen_t size);
    void readControl(const msghdr& message);
#endif
};

#if defined(NETUDP_NATIVE_RECEIVE)

namespace {

bool enable(qintptr descriptor, int level, int option)
{
    const int on = 1;
    return ::setsockopt(int(descriptor), level, option, &on, sizeof(on)) == 0;
}

QString ipv4Text(const in_addr& address)
{
    // QHostAddress takes an IPv4 number in host byte order, while the kernel delivers network
    // order.
    return QHostAddress(ntohl(address.s_addr)).toString();
}

QString ipv6Text(const in6_addr& address, const QString& scope)
{
    QHostAddress host(reinterpret_cast<const quint8*>(address.s6_addr));
    if (!scope.isEmpty())
        host.setScopeId(scope);
    return host.toString();
}

} // namespace

void NativeDatagramReader::Private::readSender(socklen_t size)
{
    hasSender = false;
    // The size reported by the kernel must cover the whole structure before it is read as that
    // family.
    if (from.ss_family == AF_INET && size >= socklen_t(sizeof(sockaddr_in))) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(from);
        if (!sender.matches(AF_INET, &v4.sin_addr, sizeof(v4.sin_addr), 0)) {
            sender.store(AF_INET, &v4.sin_addr, sizeof(v4.sin_addr), 0);
            sender.text = ipv4Text(v4.sin_addr);
        }
        senderPort = ntohs(v4.sin_port);
        hasSender = true;
    } else if (from.ss_family == AF_INET6 && size >= socklen_t(sizeof(sockaddr_in6))) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(from);
        if (!sender.matches(AF_INET6, &v6.sin6_addr, sizeof(v6.sin6_addr), v6.sin6_scope_id)) {
            sender.store(AF_INET6, &v6.sin6_addr, sizeof(v6.sin6_addr), v6.sin6_scope_id);
            sender.text = ipv6Text(v6.sin6_addr,
                v6.sin6_scope_id ? QNetworkInterface::interfaceNameFromIndex(int(v6.sin6_scope_id)) : QString());
        }
        senderPort = ntohs(v6.sin6_port);
        hasSender = true;
    }
}

void NativeDatagramReader::Private::readControl(const msghdr& message)
{
    hasDestination = false;
    hopLimit = -1;
    for (auto* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(const_cast<msghdr*>(&message), c)) {
        if (c->cmsg_level != level)
            continue;
        if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
            in_pktinfo info;
            // Copied out because control data need not be aligned for the structure.
            std::memcpy(&info, CMSG_DATA(c), sizeof(info));
            // ipi_addr is the destination in the datagram's header, so a multicast datagram shows
            // its group and not the address of the receiving interface.
            if (!destination.matches(AF_INET, &info.ipi_addr, sizeof(info.ipi_addr), 0)) {
                destination.store(AF_INET, &info.ipi_addr, sizeof(info.ipi_addr), 0);
                destination.text = ipv4Text(info.ipi_addr);
            }
            hasDestination = true;
        } else if (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_PKTINFO) {
            in6_pktinfo info;
            std::memcpy(&info, CMSG_DATA(c), sizeof(info));
            // The interface index is part of the key because it also appears in the text as the
            // scope.
            if (!destination.matches(AF_INET6, &info.ipi6_addr, sizeof(info.ipi6_addr), info.ipi6_ifindex)) {
                destination.store(AF_INET6, &info.ipi6_addr, sizeof(info.ipi6_addr), info.ipi6_ifindex);
                destination.text = ipv6Text(
                    info.ipi6_addr, info.ipi6_ifindex ? QString::number(info.ipi6_ifindex) : QString());
            }
            hasDestination = true;
        } else if (c->cmsg_len == CMSG_LEN(sizeof(int))
            && ((c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL)
                || (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_HOPLIMIT))) {
            std::memcpy(&hopLimit, CMSG_DATA(c), sizeof(hopLimit));
        }
    }
}

// Succeeds only if both kernel options can be enabled. Otherwise the descriptor stays -1 and
// receive keeps failing.
bool NativeDatagramReader::attach(qintptr descriptor)
{
    detach();
    sockaddr_storage local {};
    socklen_t size = sizeof(local);
    if (descriptor < 0 || ::getsockname(int(descriptor), reinterpret_cast<sockaddr*>(&local), &size) != 0)
        return false;
    bool enabled = false;
    if (local.ss_family == AF_INET) {
        enabled = enable(descriptor, IPPROTO_IP, IP_PKTINFO) && enable(descriptor, IPPROTO_IP, IP_RECVTTL);
        d->localPort = ntohs(reinterpret_cast<const sockaddr_in&>(local).sin_port);
    } else if (local.ss_family == AF_INET6) {
        enabled = enable(descriptor, IPPROTO_IPV6, IPV6_RECVPKTINFO)
            && enable(descriptor, IPPROTO_IPV6, IPV6_RECVHOPLIMIT);
        d->localPort = ntohs(reinterpret_cast<const sockaddr_in6&>(local).sin6_port);
    }
    if (enabled) {
        d->buffer.resize(BUFFER_SIZE);
        d->descriptor = descriptor;
        d->level = local.ss_family == AF_INET ? IPPROTO_IP : IPPROTO_IPV6;
    }
    return enabled;
}

// Never blocks. The accessors describe this datagram only after Received or Empty. After a peek
// the datagram stays queued, and the next call returns it again.
NativeDatagramReader::Status NativeDatagramReader::receive(Mode mode, std::uint8_t* into, std::size_t capacity)
{
    if (d->descriptor < 0)
        return Status::Failed;
    d->into = into;
    d->capacity = into ? capacity : 0;
    // The caller's memory is filled first and the rest goes to the start of the own buffer. With a
    // capacity of 100, a datagram of 250 bytes puts 100 in into and 150 in the buffer.
    iovec vectors[2] = { { into, d->capacity }, { d->buffer.data(), d->buffer.size() } };
    const bool split = d->capacity > 0;
    msghdr message {};
    message.msg_name = &d->from;
    message.msg_namelen = sizeof(d->from);
    message.msg_iov = split ? vectors : vectors + 1;
    message.msg_iovlen = split ? 2 : 1;
    message.msg_control = d->control.data();
    message.msg_controllen = d->control.size();
    // MSG_TRUNC makes recvmsg return the datagram's real length even when the vectors are too
    // small.
    const int flags = MSG_DONTWAIT | MSG_TRUNC | (mode == Mode::Peek ? MSG_PEEK : 0);
    ssize_t result;
    // A signal can interrupt the call before anything is read, so it is simply repeated.
    do {
        result = ::recvmsg(int(d->descriptor), &message, flags);
    } while (result < 0 && errno == EINTR);
    if (result < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? Status::NoDatagram : Status::Failed;
    d->length = std::size_t(result);
    d->readSender(message.msg_namelen);
    d->readControl(message);
    // A datagram without payload is valid in UDP and is told apart from having none to read.
    return result == 0 ? Status::Empty : Status::Received;
}

#else

// Without native support, a false result tells the caller that this reader cannot be used.
bool NativeDatagramReader::attach(qintptr)
{
    return false;
}

NativeDatagramReader::Status NativeDatagramReader::receive(Mode, std::uint8_t*, std::size_t)
{
    return Status::Failed;
}

#endif

NativeDatagramReader::NativeDatagramReader()
    : d(std::make_unique<Private>())
{
}

NativeDatagramReader::~NativeDatagramReader() = default;

void NativeDatagramReader::detach()
{
    d->descriptor = -1;
    d->localPort = 0;
}

qintptr NativeDatagramReader::descriptor() const
{
    return d->descriptor;
}

// Returns the caller's memory when the datagram fitted there, and otherwise joins both parts in
// the own buffer. The memory given to receive must therefore stay valid until this call.
const std::uint8_t* NativeDatagramReader::payload()
{
    if (d->capacity > 0 && d->length <= d->capacity)
        return d->into;
    if (d->capacity > 0) {
        // The tail went to the buffer's start: it moves up behind the room of the head.
        const std::size_t room = d->buffer.size();
        const std::size_t head = std::min(d->capacity, room);
        const std::size_t tail = std::min(d->length - d->capacity, room - head);
        // The tail moves before the head is copied, or the head would overwrite it. For 100 and
        // 150 bytes, the tail goes from offset 0 to 100; the ranges overlap, hence memmove.
        std::memmove(d->buffer.data() + head, d->buffer.data(), tail);
        std::memcpy(d->buffer.data(), d->into, head);
        // Marks the parts as joined, so a second call returns the buffer without shifting it
        // again.
        d->capacity = 0;
    }
    return d->buffer.data();
}

std::size_t NativeDatagramReader::length() const
{
    return d->length;
}

// Fields the datagram gave no value for keep what the caller had in them; only the destination
// port is always written.
void NativeDatagramReader::fillAddressing(Datagram& datagram) const
{
    if (d->hasDestination)
        datagram.destinationAddress = d->destination.text;
    datagram.destinationPort = d->localPort;
    if (d->hasSender) {
        datagram.senderAddress = d->sender.text;
        datagram.senderPort = d->senderPort;
    }
    if (d->hopLimit >= 0)
        datagram.ttl = static_cast<std::uint8_t>(d->hopLimit & 0xFF);
}

} // namespace netudp
