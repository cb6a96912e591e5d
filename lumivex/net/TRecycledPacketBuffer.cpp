#include "lumivex/net/TRecycledPacketBuffer.h"

#include <cstring>

namespace lumivex::net {

TRecycledPacketBuffer::TRecycledPacketBuffer(std::size_t length, bool clear) { reset(length, clear); }

void TRecycledPacketBuffer::reset(std::size_t length, bool clear)
{
    if (length > _capacity || !_storage) {
        // At least one byte, so that buffer() is never null.
        const std::size_t capacity = length > 0 ? length : 1;
        _storage.reset(new std::uint8_t[capacity]);
        _capacity = capacity;
    }
    _length = length;
    if (clear)
        std::memset(_storage.get(), 0, _length);
}

} // namespace lumivex::net
