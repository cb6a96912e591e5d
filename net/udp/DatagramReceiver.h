#pragma once

#include "net/udp/Datagram.h"
#include "net/udp/NativeDatagramReader.h"
#include "net/udp/RecycledDatagram.h"
#include "net/udp/Timestamp.h"

#include "common/qt/RateLimitedLogger.h"

#include <QHostAddress>
#include <QString>

class QUdpSocket;

namespace netudp {

// The read loop of a worker: drains every datagram pending on the receiving socket, natively
// where the system tells sender, destination and hop limit, else through Qt, and hands each
// accepted one over in a recycled datagram; natively, a payload no longer than the datagram's
// storage is read straight into it. Used in the worker's thread only.
class DatagramReceiver {
public:
    // What the loop needs of its worker.
    class Client {
    public:
        virtual ~Client() = default;
        // The socket to read, which a callback may have replaced or released.
        virtual QUdpSocket* receivingSocket() const = 0;
        virtual bool acceptsPayload(const std::uint8_t* bytes, std::size_t length) const = 0;
        // A recycled datagram of `length` bytes for a payload about to be written whole.
        virtual std::shared_ptr<RecycledDatagram> datagramFor(std::size_t length) = 0;
        // The same, but null rather than a datagram made only for this read.
        virtual std::shared_ptr<RecycledDatagram> spareDatagramFor(std::size_t length) = 0;
        virtual void deliver(const SharedDatagram& datagram) = 0;
        // A dropped datagram; the loop goes on.
        virtual void reject() = 0;
        // A datagram that tells the socket is broken: the loop stops, the worker restarts.
        virtual void restart() = 0;
    };

    // Largest payload a UDP datagram can carry; longer ones restart the worker.
    static constexpr std::size_t MAX_LENGTH = 65535;

    // Log lines carry `owner`'s address, the worker's.
    DatagramReceiver(Client& client, const void* owner);

    // Reads natively from this bound socket from now on, where the system allows.
    void attach(QUdpSocket& socket);
    void detach();
    void drain();

private:
    // A received address as text, converted only when it differs from the previous one, so a
    // steady stream from one peer does not build a new string per datagram.
    struct AddressText {
        QHostAddress address;
        QString text;
        const QString& of(const QHostAddress& other);
    };

    enum class Verdict { Accept, Drop, Stop };

    void drainWithQt();
    void dropEmpty();
    bool refuseTooLong(std::size_t length);
    // The steps below return false when the loop must stop (a restart is coming).
    // `datagram` holds what fitted of the payload; null when none was spare.
    bool receiveNative(std::shared_ptr<RecycledDatagram> datagram);
    bool receiveWithQt(QUdpSocket& socket);
    // Whether a payload is handed over, dropped, or stops the loop (a restart is coming).
    Verdict check(const std::uint8_t* bytes, std::size_t length);

    Client& _client;
    const void* _owner;
    // Each refused datagram is a peer's doing: a flood of them must not bury the log.
    common::qt::RateLimitedLogger<Timestamp> _refusals;
    NativeDatagramReader _reader;
    // The last payload's length: the next datagram is taken at that size.
    std::size_t _lastLength = 0;
    AddressText _sender;
    AddressText _destination;
};

} // namespace netudp
