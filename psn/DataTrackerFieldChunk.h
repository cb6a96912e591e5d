/*
 * Defines one chunk template for the value fields of a DATA tracker, plus a small traits struct
 * per field kind. A traits struct gives the component type, the sub-chunk id, the packet name and
 * the dump labels; component count and payload size are derived from these at compile time. Values
 * and read flags are kept side by side, index for index, so a payload that ends early still shows
 * which components arrived. The template's larger bodies are compiled once, in the .cpp, for the
 * kinds listed at the end.
 */
#pragma once

#include "psn/Chunk.h"
#include "psn/FieldUsage.h"

#include <array>
#include <type_traits>

namespace psn {

// One value field of a DATA tracker: a fixed number of little-endian components, each
// remembering whether it was read from the wire. The seven kinds differ only by their traits.
template <class Traits>
class DataTrackerFieldChunk : public Chunk {
public:
    using Value = typename Traits::Value;
    // The label array fixes the number of components: adding a label to a traits struct also
    // lengthens the payload and changes which accessors exist.
    static constexpr std::size_t COUNT = Traits::LABELS.size();
    // The Field number doubles as the sub-chunk id, giving 0 for a position and 6 for a timestamp.
    static constexpr std::uint16_t DEFAULT_ID = std::uint16_t(Traits::FIELD);
    // Payload bytes: 3 * 4 = 12 for a vector, 4 for the status, 8 for the timestamp.
    static constexpr std::uint16_t DATA_SIZE = std::uint16_t(COUNT * sizeof(Value));
    using Values = std::array<Value, COUNT>;

    // Values start at zero with their read flags false.
    explicit DataTrackerFieldChunk(std::uint16_t id = DEFAULT_ID);
    DataTrackerFieldChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);
    // The read flags stay false here too, as the values come from the caller and not from the
    // wire.
    DataTrackerFieldChunk(const Values& values, std::uint16_t id);

    const Values& values() const { return _values; }
    // Component accessors: x, y, z of the vectors, value of status and timestamp.
    template <std::size_t C = COUNT, std::enable_if_t<C == 3, int> = 0>
    Value x() const { return _values[0]; }
    template <std::size_t C = COUNT, std::enable_if_t<C == 3, int> = 0>
    Value y() const { return _values[1]; }
    template <std::size_t C = COUNT, std::enable_if_t<C == 3, int> = 0>
    Value z() const { return _values[2]; }
    // The condition tests the method's own parameter C, not COUNT directly, so an accessor that
    // does not fit drops out of overload resolution. Tested on COUNT alone, it would break the
    // instantiation of the whole class.
    template <std::size_t C = COUNT, std::enable_if_t<C == 1, int> = 0>
    Value value() const { return _values[0]; }
    // `component` must be below COUNT; it is not checked.
    bool isRead(std::size_t component) const { return _read[component]; }

    using Chunk::isEquals;
    using Chunk::reset;
    void reset() override;
    // Also clears the read flags.
    void reset(const Values& values);

    // Exact comparison: NaN differs from everything, 0.0 equals -0.0; read flags not compared.
    bool isEquals(const DataTrackerFieldChunk* other, bool withStructure) const;
    std::uint16_t defaultId() const override { return DEFAULT_ID; }
    std::string packetName() const override { return Traits::NAME; }

    // Fixed per kind, whether or not the components have been read.
    std::uint16_t binaryDataSize() const override { return DATA_SIZE; }
    int serializeBinaryData(std::uint8_t* buffer, std::size_t length, std::size_t position) const override;
    int deserializeBinaryData(const std::uint8_t* buffer, std::size_t length, std::size_t position) override;
    std::string dumpBinaryData(bool computed, int indent) const override;
    // Marks the present values as valid without a read, for instance after they were set by code.
    void setBinaryDataValid() override { _read.fill(true); }
    bool isBinaryDataValid() const override;

private:
    Values _values {};
    // One flag per component rather than one for the chunk, because deserializeBinaryData can stop
    // partway through.
    std::array<bool, COUNT> _read {};
};

// Three labels make this a vector: x(), y() and z() exist, value() does not. The labels carry
// their own " : " separator, since the dump appends the number directly.
struct PosField {
    using Value = float;
    static constexpr Field FIELD = Field::Position;
    static constexpr const char* NAME = "PSN_DATA_TRACKER_POS";
    static constexpr std::array<const char*, 3> LABELS { "posX : ", "posY : ", "posZ : " };
};
struct SpeedField {
    using Value = float;
    static constexpr Field FIELD = Field::Speed;
    static constexpr const char* NAME = "PSN_DATA_TRACKER_SPEED";
    static constexpr std::array<const char*, 3> LABELS { "speedX : ", "speedY : ", "speedZ : " };
};
struct OriField {
    using Value = float;
    static constexpr Field FIELD = Field::Orientation;
    static constexpr const char* NAME = "PSN_DATA_TRACKER_ORI";
    static constexpr std::array<const char*, 3> LABELS { "oriX : ", "oriY : ", "oriZ : " };
};
// The single label leaves value() as the accessor, and the payload is one float.
struct StatusField {
    using Value = float;
    static constexpr Field FIELD = Field::Status;
    static constexpr const char* NAME = "PSN_DATA_TRACKER_STATUS";
    static constexpr std::array<const char*, 1> LABELS { "validity : " };
};
struct AccelField {
    using Value = float;
    static constexpr Field FIELD = Field::Acceleration;
    static constexpr const char* NAME = "PSN_DATA_TRACKER_ACCEL";
    static constexpr std::array<const char*, 3> LABELS { "accelX : ", "accelY : ", "accelZ : " };
};
struct TrgtPosField {
    using Value = float;
    static constexpr Field FIELD = Field::TargetPosition;
    static constexpr const char* NAME = "PSN_DATA_TRACKER_TRGTPOS";
    static constexpr std::array<const char*, 3> LABELS { "trgtPosX : ", "trgtPosY : ", "trgtPosZ : " };
};
// The one kind with an integer component: 8 bytes on the wire, dumped without decimals.
struct TimestampField {
    using Value = std::uint64_t;
    static constexpr Field FIELD = Field::Timestamp;
    static constexpr const char* NAME = "PSN_DATA_TRACKER_TIMESTAMP";
    static constexpr std::array<const char*, 1> LABELS { "timestamp : " };
};

using DataTrackerPosChunk = DataTrackerFieldChunk<PosField>;
using DataTrackerSpeedChunk = DataTrackerFieldChunk<SpeedField>;
using DataTrackerOriChunk = DataTrackerFieldChunk<OriField>;
using DataTrackerStatusChunk = DataTrackerFieldChunk<StatusField>;
using DataTrackerAccelChunk = DataTrackerFieldChunk<AccelField>;
using DataTrackerTrgtPosChunk = DataTrackerFieldChunk<TrgtPosField>;
using DataTrackerTimestampChunk = DataTrackerFieldChunk<TimestampField>;

// Stops including files from instantiating these classes themselves; the matching definitions are
// in the .cpp, and the two lists must stay in step.
extern template class DataTrackerFieldChunk<PosField>;
extern template class DataTrackerFieldChunk<SpeedField>;
extern template class DataTrackerFieldChunk<OriField>;
extern template class DataTrackerFieldChunk<StatusField>;
extern template class DataTrackerFieldChunk<AccelField>;
extern template class DataTrackerFieldChunk<TrgtPosField>;
extern template class DataTrackerFieldChunk<TimestampField>;

} // namespace psn
