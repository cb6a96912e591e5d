/*
 * Encodes an OSC message front to back, with two positions in the caller's buffer. Opening it
 * reserves the whole tag string; each argument then fills in its tag there and appends its data,
 * if any, at the end. Closing only checks that the reserved tags were used up.
 */
#include "platform/osc/Writer.h"

#include "platform/osc/Error.h"
#include "platform/osc/Padding.h"

#include <cstring>
#include <limits>

namespace osc {

Writer::Writer(std::uint8_t* buffer, std::size_t capacity)
    : _buffer(buffer)
    , _capacity(buffer ? capacity : 0)
{
}

void Writer::openMessage(std::string_view address, std::size_t argumentCount)
{
    writeString(address);
    // ',' then one tag per argument then NUL, padded: the tags are filled in as arguments come.
    const std::size_t tagBytes = padded(argumentCount + 2);
    // The first test stops counts so large that adding 2 would wrap: the largest size_t would give
    // padded(1) = 4 and seem to fit. Three arguments need padded(5) = 8 bytes.
    if (argumentCount > _capacity || tagBytes > _capacity - _size)
        throw Error("Buffer underrun");
    _tagPosition = _size;
    // Zeroing now supplies the terminating NUL and padding that appendTag() never writes.
    std::memset(reserve(tagBytes), 0, tagBytes);
    _buffer[_tagPosition++] = ',';
    _tagsLeft = argumentCount;
}

void Writer::float32(float value)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    appendTag('f');
    writeBigEndian(bits);
}

void Writer::int32(std::int32_t value)
{
    appendTag('i');
    writeBigEndian(std::uint32_t(value));
}

void Writer::string(std::string_view value)
{
    appendTag('s');
    writeString(value);
}

void Writer::blob(const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t(std::numeric_limits<std::int32_t>::max()))
        throw Error("Blob size greater than maximum value representable by int32_t");
    appendTag('b');
    writeBigEndian(std::uint32_t(size));
    writePadded(data, size, size);
}

void Writer::tag(char tag) { appendTag(tag); }

void Writer::closeMessage()
{
    if (_tagsLeft != 0)
        throw Error("Buffer underrun");
}

void Writer::appendTag(char tag)
{
    // Keeps tags inside their reservation, and also refuses arguments before openMessage(), when
    // the count is still 0.
    if (_tagsLeft == 0)
        throw Error("Buffer underrun");
    _buffer[_tagPosition++] = std::uint8_t(tag);
    --_tagsLeft;
}

std::uint8_t* Writer::reserve(std::size_t count)
{
    if (count > _capacity - _size)
        throw Error("Buffer overflow");
    std::uint8_t* at = _buffer + _size;
    _size += count;
    return at;
}

void Writer::writeBigEndian(std::uint32_t value)
{
    std::uint8_t* at = reserve(4);
    at[0] = std::uint8_t(value >> 24);
    at[1] = std::uint8_t(value >> 16);
    at[2] = std::uint8_t(value >> 8);
    at[3] = std::uint8_t(value);
}

void Writer::writeString(std::string_view value)
{
    const auto end = value.find('\0');
    if (end != std::string_view::npos)
        value = value.substr(0, end);
    // The extra byte guarantees a NUL: a 4-character string takes 8 bytes.
    writePadded(value.data(), value.size(), value.size() + 1);
}

void Writer::writePadded(const void* data, std::size_t size, std::size_t unpadded)
{
    const std::size_t total = padded(unpadded);
    std::uint8_t* at = reserve(total);
    // An empty view or blob may have a null pointer, which memcpy must not get even for 0 bytes.
    if (size != 0)
        std::memcpy(at, data, size);
    std::memset(at + size, 0, total - size);
}

} // namespace osc
