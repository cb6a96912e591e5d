/*
 * Decodes an OSC message in place, moving one position forward through the caller's buffer. The
 * constructor consumes the address and tag string, then the typed reads and skip() consume
 * arguments from there. Strings and blobs point into that buffer, so it must outlive them.
 */
#include "platform/osc/Reader.h"

#include "platform/osc/Error.h"
#include "platform/osc/Padding.h"

#include <cstring>

namespace osc {

namespace {

constexpr char BUNDLE_TAG[8] = { '#', 'b', 'u', 'n', 'd', 'l', 'e', '\0' };
constexpr std::size_t BUNDLE_MIN_SIZE = 16;

} // namespace

bool Reader::isBundle(const std::uint8_t* data, std::size_t size)
{
    // The size test comes first, so that memcmp never reads past a short buffer.
    return data && size >= BUNDLE_MIN_SIZE && std::memcmp(data, BUNDLE_TAG, sizeof BUNDLE_TAG) == 0;
}

// Null data counts as zero bytes, so reading the address throws.
Reader::Reader(const std::uint8_t* data, std::size_t size)
    : _data(data)
    , _size(data ? size : 0)
{
    _address = string();
    if (_position == _size || _data[_position] != ',')
        throw Error("Tag string doesn't start with ','");
    _tags = string().substr(1);
}

float Reader::float32()
{
    const std::uint32_t bits = bigEndian();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::int32_t Reader::int32() { return std::int32_t(bigEndian()); }

std::string_view Reader::string()
{
    const std::size_t left = _size - _position;
    const void* end = left ? std::memchr(_data + _position, 0, left) : nullptr;
    if (!end)
        throw Error("Buffer underrun");
    const auto length = std::size_t(static_cast<const std::uint8_t*>(end) - (_data + _position));
    // The NUL and padding are consumed but not returned: "/a" takes padded(3) = 4 bytes, "abcd"
    // takes padded(5) = 8. Padding cut off by the buffer's end throws too.
    const auto* chars = reinterpret_cast<const char*>(take(padded(length + 1)));
    return { chars, length };
}

Reader::Blob Reader::blob()
{
    const std::int32_t size = int32();
    // Must precede the cast, which would turn -1 into a huge size.
    if (size < 0)
        throw Error("Invalid blob size is less than zero");
    return { take(padded(std::size_t(size))), std::size_t(size) };
}

bool Reader::skip(char tag)
{
    switch (tag) {
    case 'T': case 'F': case 'N': case 'I':
        return true;
    case 'i': case 'f': case 'c': case 'r': case 'm':
        take(4);
        return true;
    case 'h': case 't': case 'd':
        take(8);
        return true;
    case 's': case 'S':
        string();
        return true;
    case 'b':
        blob();
        return true;
    default:
        return false;
    }
}

const std::uint8_t* Reader::take(std::size_t count)
{
    // The position never exceeds the size, so this subtraction can't wrap, whereas adding a large
    // count to the position could.
    if (count > _size - _position)
        throw Error("Buffer underrun");
    const std::uint8_t* at = _data + _position;
    _position += count;
    return at;
}

std::uint32_t Reader::bigEndian()
{
    const std::uint8_t* at = take(4);
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | std::uint32_t(at[3]);
}

} // namespace osc
