#pragma once

#include "net/udp/Datagram.h"

namespace netudp {

// A datagram whose buffer keeps its capacity across reuses, so a ring of them does not
// allocate while payloads do not grow.
class RecycledDatagram : public Datagram {
public:
    // What a datagram's bytes hold once made or reset: zeroes, or whatever its buffer held
    // before, for a payload about to be written whole (a received one).
    enum class Fill { Zeroes, Unspecified };

    explicit RecycledDatagram(std::size_t length = 0, Fill fill = Fill::Zeroes);

    void reset() override;
    // Resizes, zeroes the payload and clears the addressing.
    void reset(std::size_t length) override;
    // Clears the addressing and resizes; with Fill::Unspecified the bytes are left as they are
    // and the storage is kept, even for 0 bytes.
    void reset(std::size_t length, Fill fill);
    // Growing beyond the capacity reallocates without copying the old bytes.
    void resize(std::size_t length) override;
    std::uint8_t* buffer() override;
    const std::uint8_t* buffer() const override;
    std::size_t length() const override;
    std::size_t capacity() const;

private:
    void allocate(std::size_t length, Fill fill);

    std::unique_ptr<std::uint8_t[]> _data;
    std::size_t _length = 0;
    std::size_t _capacity = 0;
};

} // namespace netudp
