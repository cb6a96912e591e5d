#pragma once

#include "net/udp/Datagram.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace netudp {

// Reads datagrams straight from a bound UDP socket descriptor with their sender, the address
// they were received on and their hop limit, into the caller's memory (a recycled datagram)
// and, for what does not fit there, one buffer kept for the reader's life. Once
// the peers' addresses stop changing it allocates nothing: the address texts are rebuilt only
// when the raw address differs from the previous datagram's. Where the system offers no
// packet information, `attach` fails and the caller keeps Qt's own read path.
// Used only from the thread of the worker that owns it.
class NativeDatagramReader {
public:
    // The largest payload the reader can hold; longer ones are reported with their real length.
    static constexpr std::size_t BUFFER_SIZE = 65536;

    enum class Mode {
        Peek, // the datagram stays queued for the next read
        Consume,
    };

    enum class Status {
        Received,
        Empty, // a zero-length datagram
        NoDatagram, // nothing queued
        Failed, // any other error of the system call
    };

    NativeDatagramReader();
    ~NativeDatagramReader();

    // Asks the system for packet information and hop limits on this descriptor; false when
    // that is not available (or the descriptor is no bound UDP socket).
    bool attach(qintptr descriptor);
    void detach();
    qintptr descriptor() const;

    // Reads the next datagram into the first `capacity` bytes at `into` and, for what does not
    // fit there, into the reader's own buffer: a payload that fits stays where it was read.
    Status receive(Mode mode, std::uint8_t* into = nullptr, std::size_t capacity = 0);

    // The last received datagram in one piece: where it was read when it fitted, else gathered
    // in the reader's buffer (BUFFER_SIZE bytes of it at most). `length` is its real length,
    // which may exceed BUFFER_SIZE.
    const std::uint8_t* payload();
    std::size_t length() const;
    // Writes the last datagram's addressing into `datagram`, as Qt would present it.
    void fillAddressing(Datagram& datagram) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace netudp
