/*
 * Stores the numeric components of one DATA tracker field and converts them to and from packed
 * little-endian bytes. Reading and writing walk the components in index order, component i lying
 * at position + i * sizeof(Value). Loading a component sets its flag in _read, and either reset
 * clears the flags; the dump and isBinaryDataValid report from them. The traits type supplies the
 * component type and the labels, so the same bodies serve three-float vectors, the single status
 * float and the 64-bit timestamp.
 */
#include "psn/DataTrackerFieldChunk.h"

#include "psn/LittleEndian.h"

#include <fmt/format.h>

#include <algorithm>

namespace psn {

namespace {

// Floats print in fixed notation with six decimals, 1.5 as "1.500000"; integers print as plain
// digits, so a 64-bit timestamp loses no precision by passing through double.
template <class Value>
std::string formatValue(Value value)
{
    if constexpr (std::is_floating_point_v<Value>)
        return fmt::format("{:f}", double(value));
    else
        return fmt::format("{}", value);
}

} // namespace

template <class Traits>
DataTrackerFieldChunk<Traits>::DataTrackerFieldChunk(std::uint16_t id)
    : Chunk(id)
{
}

template <class Traits>
DataTrackerFieldChunk<Traits>::DataTrackerFieldChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    : Chunk(id, dataLen, hasSubChunk)
{
}

template <class Traits>
DataTrackerFieldChunk<Traits>::DataTrackerFieldChunk(const Values& values, std::uint16_t id)
    : Chunk(id)
    , _values(values)
{
}

template <class Traits>
void DataTrackerFieldChunk<Traits>::reset()
{
    reset(Values {});
}

template <class Traits>
void DataTrackerFieldChunk<Traits>::reset(const Values& values)
{
    Chunk::reset();
    _values = values;
    // New values count as not read, even when the old ones came from the wire; setBinaryDataValid
    // can mark them valid afterwards.
    _read.fill(false);
}

template <class Traits>
bool DataTrackerFieldChunk<Traits>::isEquals(const DataTrackerFieldChunk* other, bool withStructure) const
{
    if (!other || (withStructure && !Chunk::isEquals(other)))
        return false;
    // Element-wise ==, so IEEE rules hold (an array's == would too, but says less).
    for (std::size_t i = 0; i < COUNT; ++i) {
        if (!(_values[i] == other->_values[i]))
            return false;
    }
    return true;
}

template <class Traits>
int DataTrackerFieldChunk<Traits>::serializeBinaryData(
    std::uint8_t* buffer, std::size_t length, std::size_t position) const
{
    for (std::size_t i = 0; i < COUNT; ++i) {
        const auto at = position + i * sizeof(Value);
        // Checked per component, so a short buffer may already be partly written on BAD_SIZE:
        // three floats at position 4 with length 12 store two, then the third would need 16 bytes.
        if (at + sizeof(Value) > length)
            return BAD_SIZE;
        le::store(buffer + at, _values[i]);
    }
    return OK;
}

template <class Traits>
int DataTrackerFieldChunk<Traits>::deserializeBinaryData(
    const std::uint8_t* buffer, std::size_t length, std::size_t position)
{
    for (std::size_t i = 0; i < COUNT; ++i) {
        // The size asked for is cumulative from position (4, 8, then 12 bytes for three floats).
        // On an early return the components already loaded keep their new values and flags, and
        // the later ones stay as they were.
        const auto result = checkReadable(length, position, (i + 1) * sizeof(Value));
        if (result != OK)
            return result;
        _values[i] = le::load<Value>(buffer + position + i * sizeof(Value));
        _read[i] = true;
    }
    return OK;
}

template <class Traits>
std::string DataTrackerFieldChunk<Traits>::dumpBinaryData(bool computed, int indent) const
{
    const auto margin = indentation(indent);
    std::string text;
    for (std::size_t i = 0; i < COUNT; ++i) {
        if (i > 0)
            text += '\n';
        text += margin + Traits::LABELS[i] + formatValue(_values[i]) + validityMarker(computed, _read[i]) + ";";
    }
    return text;
}

template <class Traits>
bool DataTrackerFieldChunk<Traits>::isBinaryDataValid() const
{
    return std::all_of(_read.begin(), _read.end(), [](bool read) { return read; });
}

// The member bodies live in this .cpp, so a new traits type needs a line here as well as its
// extern declaration in the header; otherwise its users fail to link.
template class DataTrackerFieldChunk<PosField>;
template class DataTrackerFieldChunk<SpeedField>;
template class DataTrackerFieldChunk<OriField>;
template class DataTrackerFieldChunk<StatusField>;
template class DataTrackerFieldChunk<AccelField>;
template class DataTrackerFieldChunk<TrgtPosField>;
template class DataTrackerFieldChunk<TimestampField>;

} // namespace psn
