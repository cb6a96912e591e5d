/*
 * Builds the flatbuffers test data shared by the tests of this library: finished buffers copied
 * into packets, a small request object and frame tables. FrameSample is filled in field by field,
 * then write puts its table into a caller's builder. The caller finishes that builder before
 * passing it to packetOf or bytesOf, which copy the bytes so the builder may go away.
 */
#pragma once

#include "lumivex/net/Packet.h"
#include "lumivex/net/TRecycledPacket.h"
#include "lumivex/net/fbs/Frame_generated.h"
#include "lumivex/net/fbs/Message_generated.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace lumivex::net::testing {

// The finished bytes in a received packet (storage aligned as the socket's).
inline SharedPacket packetOf(const std::uint8_t* data, std::size_t size)
{
    auto packet = std::make_shared<TRecycledPacket<Packet>>(size);
    std::memcpy(packet->buffer(), data, size);
    return packet;
}

inline SharedPacket packetOf(const flatbuffers::FlatBufferBuilder& builder)
{
    return packetOf(builder.GetBufferPointer(), builder.GetSize());
}

inline std::vector<std::uint8_t> bytesOf(const flatbuffers::FlatBufferBuilder& builder)
{
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// A request to drop the tracker `uid`.
inline std::unique_ptr<fbs::KillTrackerRequestT> killRequest(std::uint32_t uid)
{
    auto request = std::make_unique<fbs::KillTrackerRequestT>();
    request->uid = uid;
    return request;
}

// A frame table with `count` samples of `width` bytes (0 for none), valued 1, 2, 3...
struct FrameSample {
    int width = 1;
    std::uint32_t count = 4;
    // Empty leaves out the whole configuration, resolution and format included. Depth is not tied
    // to width, so a test can make the two disagree.
    std::optional<std::uint8_t> pixelDepth = 8;
    fbs::Format format = fbs::Format::Mono;
    std::uint32_t cameraUid = 1;
    std::uint64_t timestamp = 1000;

    flatbuffers::Offset<fbs::Frame> write(flatbuffers::FlatBufferBuilder& builder) const
    {
        // Only the vector that matches width gets an offset. The others stay null, and flatbuffers
        // leaves a null offset out of the table. Vectors and configuration are written before
        // FrameBuilder starts, since tables must not nest.
        flatbuffers::Offset<flatbuffers::Vector<std::uint8_t>> data;
        flatbuffers::Offset<flatbuffers::Vector<std::uint16_t>> data2;
        flatbuffers::Offset<flatbuffers::Vector<std::uint32_t>> data4;
        if (width == 1)
            data = builder.CreateVector(samples<std::uint8_t>());
        else if (width == 2)
            data2 = builder.CreateVector(samples<std::uint16_t>());
        else if (width == 4)
            data4 = builder.CreateVector(samples<std::uint32_t>());
        flatbuffers::Offset<fbs::FrameConfiguration> configuration;
        const fbs::Resolution resolution(count, 1);
        if (pixelDepth)
            configuration = fbs::CreateFrameConfiguration(builder, &resolution, fbs::Type::Visible, format, *pixelDepth);
        const fbs::FrameUid uid(9, cameraUid, 2);
        fbs::FrameBuilder frame(builder);
        frame.add_timestamp(timestamp);
        frame.add_data(data);
        frame.add_data2(data2);
        frame.add_data4(data4);
        frame.add_configuration(configuration);
        frame.add_uid(&uid);
        return frame.Finish();
    }

    // Values wrap in narrow types: with one-byte samples the 256th is 0 again.
    template <class T>
    std::vector<T> samples() const
    {
        std::vector<T> values(count);
        for (std::uint32_t i = 0; i < count; ++i)
            values[i] = static_cast<T>(i + 1);
        return values;
    }
};

} // namespace lumivex::net::testing
