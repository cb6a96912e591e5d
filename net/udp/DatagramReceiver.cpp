/*
 * Empties the socket in one pass, each payload going through check() and then either to the client
 * or to the count of rejected ones. drain() reads natively and hands the rest of the pass to
 * drainWithQt() when the reader is not on the current socket or fails. The boolean results of the
 * receive steps steer both loops: true goes on to the next datagram, false ends the pass. Client
 * calls may replace or release the socket, so each round asks for it again.
 */
#include "net/udp/DatagramReceiver.h"

#include "net/udp/Logger.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <cstring>

namespace netudp {

const QString& DatagramReceiver::AddressText::of(const QHostAddress& other)
{
    // The null test makes the first call convert even when `other` equals the default-constructed
    // address. The returned reference shows the new text after the next conversion, so callers
    // copy it.
    if (other != address || text.isNull()) {
        address = other;
        text = other.toString();
    }
    return text;
}

// The client is kept by reference and must outlive the receiver; `owner` is only printed as an
// address, never dereferenced.
DatagramReceiver::DatagramReceiver(Client& client, const void* owner)
    : _client(client)
    , _owner(owner)
    , _refusals(Logger::WORKER, fmt::format("[{}] Refused datagrams", fmt::ptr(owner)))
{
}

void DatagramReceiver::attach(QUdpSocket& socket)
{
    _reader.attach(socket.socketDescriptor());
}

void DatagramReceiver::detach()
{
    _reader.detach();
}

void DatagramReceiver::drain()
{
    // Qt re-arms its read notification only after one of its own reads: the first datagram of
    // a pass is peeked natively and then dropped through Qt, the following ones are read
    // natively, which allocates nothing.
    bool qtHasRead = false;
    for (;;) {
        auto* socket = _client.receivingSocket();
        if (!socket || !socket->isValid())
            return;
        // The reader is tied to the descriptor given to attach(); after the client has changed
        // sockets, reading on would take data from the wrong one.
        if (_reader.descriptor() != socket->socketDescriptor()) {
            drainWithQt();
            return;
        }
        // Read into a spare datagram: a pass that finds nothing more makes none.
        auto datagram = _client.spareDatagramFor(_lastLength);
        // Peek leaves the first datagram in the system's queue for Qt to remove below; Consume
        // then takes the later ones out directly. With three pending, the first is peeked and
        // dropped through Qt, and the other two never pass through Qt.
        const auto status = _reader.receive(qtHasRead ? NativeDatagramReader::Mode::Consume : NativeDatagramReader::Mode::Peek,
            datagram ? datagram->buffer() : nullptr, datagram ? datagram->capacity() : 0);
        if (status == NativeDatagramReader::Status::NoDatagram)
            return;
        if (status == NativeDatagramReader::Status::Failed) {
            drainWithQt();
            return;
        }
        // This comes before dropEmpty() and receiveNative(), whose client calls may release
        // `socket`. Without it the peeked datagram would stay queued and be read a second time.
        if (!qtHasRead) {
            if (socket->readDatagram(nullptr, 0) < 0)
                return;
            qtHasRead = true;
        }
        if (status == NativeDatagramReader::Status::Empty) {
            dropEmpty();
            continue;
        }
        if (!receiveNative(std::move(datagram)))
            return;
    }
}

void DatagramReceiver::drainWithQt()
{
    for (;;) {
        auto* socket = _client.receivingSocket();
        if (!socket || !socket->isValid() || !socket->hasPendingDatagrams())
            return;
        if (socket->pendingDatagramSize() == 0) {
            dropEmpty();
            // Takes the empty datagram off the queue; otherwise the next round would find the same
            // one again.
            if (socket->readDatagram(nullptr, 0) < 0)
                return;
            continue;
        }
        if (!receiveWithQt(*socket))
            return;
    }
}

void DatagramReceiver::dropEmpty()
{
    // Empty datagrams (also what an ICMP "unreachable" can leave) are dropped and the loop
    // goes on: stopping here would let a peer stall reception with empty packets.
    _refusals.warn("[{}] Receive datagram with size 0. This may means : \n- That host is unreachable (receive an ICMP "
                "packet destination unreachable).\n- Your OS doesn't support IGMP (if last packet sent was "
                "multicast). On unix system you can check with netstat -g",
        fmt::ptr(_owner));
    _client.reject();
}

// The result is always false, so that a receive step can return it directly to stop its loop.
bool DatagramReceiver::refuseTooLong(std::size_t length)
{
    _refusals.warn("[{}] Receive a datagram with size of {}, that is too big for a datagram. Restart Socket.",
        fmt::ptr(_owner), length);
    _client.restart();
    return false;
}

bool DatagramReceiver::receiveNative(std::shared_ptr<RecycledDatagram> datagram)
{
    const auto length = _reader.length();
    // A payload cut short by the reader's buffer is too long anyway; never check a cut one.
    if (length > NativeDatagramReader::BUFFER_SIZE)
        return refuseTooLong(length);
    const std::uint8_t* bytes = _reader.payload();
    const auto verdict = check(bytes, length);
    // A dropped payload gives true and the loop continues; Stop gives false, as the restart has
    // already been requested.
    if (verdict != Verdict::Accept)
        return verdict == Verdict::Drop;
    if (!datagram)
        datagram = _client.datagramFor(length);
    // Within its storage the datagram already holds the payload; a longer one grows it.
    datagram->resize(length);
    // When the reader wrote straight into the datagram both pointers are equal and no copy is
    // needed. A payload in the reader's own buffer, or a datagram made only just now, needs the
    // copy.
    if (bytes != datagram->buffer())
        std::memcpy(datagram->buffer(), bytes, length);
    _lastLength = length;
    // Addressing is complete before deliver(), because from then on other holders may read the
    // datagram, possibly in another thread.
    _reader.fillAddressing(*datagram);
    _client.deliver(datagram);
    return true;
}

bool DatagramReceiver::receiveWithQt(QUdpSocket& socket)
{
    const QNetworkDatagram received = socket.receiveDatagram();
    if (!received.isValid()) {
        _refusals.warn("[{}] Receive datagram that is marked not valid. Restart Socket.This may be a sign that your OS "
                    "doesn't support IGMP. On unix system you can check with netstat -g",
            fmt::ptr(_owner));
        _client.restart();
        return false;
    }
    // `bytes` points into this array, so it has to live until the copy below.
    const QByteArray payload = received.data();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(payload.constData());
    const auto length = std::size_t(payload.size());
    const auto verdict = check(bytes, length);
    if (verdict != Verdict::Accept)
        return verdict == Verdict::Drop;
    const auto datagram = _client.datagramFor(length);
    std::memcpy(datagram->buffer(), bytes, length);
    datagram->destinationAddress = _destination.of(received.destinationAddress());
    // Qt reports an unknown port as -1, which the cast would turn into 65535; the field is left
    // alone instead. The sender's port follows the same rule.
    if (received.destinationPort() >= 0)
        datagram->destinationPort = static_cast<std::uint16_t>(received.destinationPort());
    datagram->senderAddress = _sender.of(received.senderAddress());
    if (received.senderPort() >= 0)
        datagram->senderPort = static_cast<std::uint16_t>(received.senderPort());
    // An unknown hop limit is also -1, and the mask would make it 255.
    if (received.hopLimit() >= 0)
        datagram->ttl = static_cast<std::uint8_t>(received.hopLimit() & 0xFF);
    _client.deliver(datagram);
    return true;
}

DatagramReceiver::Verdict DatagramReceiver::check(const std::uint8_t* bytes, std::size_t length)
{
    if (length == 0) {
        _refusals.warn("[{}] Receive an empty datagram. Simply discard the packet", fmt::ptr(_owner));
        _client.reject();
        return Verdict::Drop;
    }
    // The client judges the payload before its length is tested, so an overlong payload that it
    // refuses is only dropped; one that it accepts restarts the worker. Exactly 65535 bytes still
    // passes.
    if (!_client.acceptsPayload(bytes, length)) {
        _refusals.warn("[{}] Receive not valid application datagram. Simply discard the packet", fmt::ptr(_owner));
        _client.reject();
        return Verdict::Drop;
    }
    if (length > MAX_LENGTH) {
        refuseTooLong(length);
        return Verdict::Stop;
    }
    return Verdict::Accept;
}

} // namespace netudp
