#pragma once

#include "lumivex/net/PacketSource.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lumivex::net {

// Bytes in memory as a packet reader's source, for reading a captured stream.
class MemorySource : public PacketSource {
public:
    MemorySource(const std::uint8_t* data, std::uint64_t size)
        : _data(data)
        , _size(size)
    {
    }

    // Bytes read so far.
    std::uint64_t consumed() const { return _at; }
    std::uint64_t available() const override { return _size - _at; }
    std::uint64_t read(std::uint8_t* data, std::uint64_t maxLength) override
    {
        const auto count = std::min(maxLength, available());
        if (count > 0)
            std::memcpy(data, _data + _at, std::size_t(count));
        _at += count;
        return count;
    }

private:
    const std::uint8_t* _data;
    std::uint64_t _size;
    std::uint64_t _at = 0;
};

} // namespace lumivex::net
