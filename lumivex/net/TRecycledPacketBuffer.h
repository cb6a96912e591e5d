#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace lumivex::net {

// The bytes of a received packet. Its storage only grows, so a recycled buffer takes the next
// payload without allocating when it fits; storage comes from operator new, aligned for every
// FlatBuffers scalar.
class TRecycledPacketBuffer {
public:
    explicit TRecycledPacketBuffer(std::size_t length, bool clear = false);

    // Keeps the storage when it holds `length` bytes, else replaces it by storage of that size.
    void reset(std::size_t length, bool clear = false);

    std::uint8_t* buffer() { return _storage.get(); }
    const std::uint8_t* buffer() const { return _storage.get(); }
    std::size_t length() const { return _length; }
    std::size_t capacity() const { return _capacity; }

private:
    std::unique_ptr<std::uint8_t[]> _storage;
    std::size_t _capacity = 0;
    std::size_t _length = 0;
};

} // namespace lumivex::net
