#pragma once

#include <cstdint>

namespace lumivex::net {

// Where a packet reader's bytes come from: a connection, or bytes in memory.
class PacketSource {
public:
    virtual ~PacketSource() = default;
    virtual std::uint64_t available() const = 0;
    // Copies at most `maxLength` bytes; the count copied.
    virtual std::uint64_t read(std::uint8_t* data, std::uint64_t maxLength) = 0;
};

} // namespace lumivex::net
