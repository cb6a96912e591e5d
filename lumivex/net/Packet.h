#pragma once

#include <QMetaType>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace lumivex::net {

// One payload of a framed link, handed between threads by shared pointer: its bytes are written
// by one side before it is shared and only read afterwards.
class Packet {
public:
    Packet() = default;
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;
    virtual ~Packet() = default;

    virtual std::uint8_t* buffer() = 0;
    virtual const std::uint8_t* buffer() const = 0;
    virtual std::size_t length() const = 0;
};

using SharedPacket = std::shared_ptr<Packet>;

} // namespace lumivex::net

Q_DECLARE_METATYPE(lumivex::net::SharedPacket)
