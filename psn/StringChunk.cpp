/*
 * Reads and writes a chunk whose payload is plain text. Writing cuts the text to the size limit
 * without splitting a character, and the size announced and the bytes copied come from the same
 * calculation. Reading takes the length from the chunk header and keeps what the buffer holds,
 * marked as unread if it falls short.
 */
#include "psn/StringChunk.h"

#include <algorithm>
#include <cstring>

namespace psn {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 matches, while 0x41 and the lead byte 0xC3
// don't.
bool isContinuationByte(char byte)
{
    return (std::uint8_t(byte) & 0xC0) == 0x80;
}

} // namespace

// Only the 3 continuation bytes a UTF-8 character may have are stepped back over, so text that
// isn't UTF-8 is still cut at the limit.
std::size_t StringChunk::cutLength(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    std::size_t length = limit;
    // The text is longer than the limit here, so text[length] exists. For the bytes 61 C3 A9 and
    // limit 2, A9 is a continuation, so the cut moves back to 1 and the half character is left
    // out.
    for (int step = 0; step < 3 && length > 0 && isContinuationByte(text[length]); ++step)
        --length;
    return isContinuationByte(text[length]) ? limit : length;
}

StringChunk::StringChunk(std::uint16_t id)
    : Chunk(id)
{
}

StringChunk::StringChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk)
    : Chunk(id, dataLen, hasSubChunk)
{
}

StringChunk::StringChunk(std::string text, std::uint16_t id)
    : Chunk(id)
    , _text(std::move(text))
{
}

void StringChunk::reset()
{
    Chunk::reset();
    _text.clear();
    _read = false;
}

void StringChunk::reset(std::string text)
{
    Chunk::reset();
    _text = std::move(text);
    _read = false;
}

// The result points into the buffer and is valid only as long as that is. With 10 bytes, position
// 8 and size 5, it covers 2 bytes and sets `cut`.
std::string_view StringChunk::GET_STRING(
    const std::uint8_t* buffer, std::size_t length, std::size_t position, std::uint16_t size, bool& cut)
{
    const auto available = position < length ? length - position : 0;
    cut = available < size;
    const auto count = std::min<std::size_t>(size, available);
    // With nothing to read the offset stays 0, so no pointer beyond the buffer is formed.
    return { reinterpret_cast<const char*>(buffer) + (count ? position : 0), count };
}

bool StringChunk::isEquals(const StringChunk* other, bool withStructure) const
{
    if (!other || (withStructure && !Chunk::isEquals(other)))
        return false;
    return _text == other->_text;
}

std::uint16_t StringChunk::binaryDataSize() const
{
    return std::uint16_t(cutLength(_text, _maxSize));
}

int StringChunk::serializeBinaryData(std::uint8_t* buffer, std::size_t length, std::size_t position) const
{
    const auto count = binaryDataSize();
    if (position + count > length)
        return BAD_SIZE;
    std::memcpy(buffer + position, _text.data(), count);
    return OK;
}

int StringChunk::deserializeBinaryData(const std::uint8_t* buffer, std::size_t length, std::size_t position)
{
    bool cut = false;
    // Copies the bytes, so the chunk doesn't depend on the buffer afterwards. A cut text is kept
    // too, but isRead() stays false.
    _text.assign(GET_STRING(buffer, length, position, dataLen(), cut));
    _read = !cut;
    if (!cut)
        return OK;
    addError(DATA_LENGTH_TOO_SHORT);
    return BAD_SIZE;
}

std::string StringChunk::dumpBinaryData(bool computed, int indent) const
{
    return indentation(indent) + "string : " + _text + validityMarker(computed, _read) + ";";
}

} // namespace psn
