#pragma once

#include <flatbuffers/flatbuffers.h>

#include <cstddef>
#include <cstdint>

namespace lumivex::net {

// An outgoing packet of kind `Base`: its payload is the finished buffer of its builder. A ring
// hands it out again through reset, which clears the builder and keeps its storage.
template <class Base>
class TFbbPacket : public Base {
public:
    static constexpr std::size_t INITIAL_SIZE = 1024;

    TFbbPacket() = default;

    void reset() { _builder.Clear(); }

    flatbuffers::FlatBufferBuilder& builder() { return _builder; }

    std::uint8_t* buffer() override { return _builder.GetBufferPointer(); }
    const std::uint8_t* buffer() const override { return _builder.GetBufferPointer(); }
    std::size_t length() const override { return _builder.GetSize(); }

private:
    flatbuffers::FlatBufferBuilder _builder {INITIAL_SIZE};
};

} // namespace lumivex::net
