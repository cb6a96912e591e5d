#pragma once

#include "psn/Chunk.h"

#include <string>
#include <string_view>

namespace psn {

// A text leaf (system and tracker names): the bytes with no length prefix and no terminator.
// At most `maxSize` bytes go on the wire, cut after the last whole UTF-8 character that fits;
// the text kept here stays whole, and a received text is taken whole.
class StringChunk : public Chunk {
public:
    static constexpr std::uint16_t DEFAULT_MAX_SIZE = 256;
    // The most bytes of a name (the system's, a tracker's) a server sends unless told otherwise.
    static constexpr std::uint16_t NAME_MAX_SIZE = 32;

    // The length of the longest prefix of `text` of at most `limit` bytes that ends on a
    // character boundary: how a sender cuts a text.
    static std::size_t cutLength(std::string_view text, std::size_t limit);
    // What a receiver keeps of a name: the text of a name chunk cut as a sender cuts it at
    // NAME_MAX_SIZE, the same for the system name and every tracker name.
    std::string_view receivedName() const
    {
        return std::string_view(_text).substr(0, cutLength(_text, NAME_MAX_SIZE));
    }

    explicit StringChunk(std::uint16_t id = 0);
    StringChunk(std::uint16_t id, std::uint16_t dataLen, bool hasSubChunk);
    StringChunk(std::string text, std::uint16_t id);

    const std::string& text() const { return _text; }
    void setText(std::string text) { _text = std::move(text); }
    std::uint16_t maxSize() const { return _maxSize; }
    void setMaxSize(std::uint16_t maxSize) { _maxSize = maxSize; }
    bool isRead() const { return _read; }

    using Chunk::isEquals;
    using Chunk::reset;
    void reset() override;
    // The maximum size stays.
    void reset(std::string text);

    // The `size` bytes at `position`, or those before the buffer's end, with `cut` set.
    static std::string_view GET_STRING(
        const std::uint8_t* buffer, std::size_t length, std::size_t position, std::uint16_t size, bool& cut);

    // Whole texts, byte for byte.
    bool isEquals(const StringChunk* other, bool withStructure) const;
    std::string packetName() const override { return "PSN_STRING"; }

    std::uint16_t binaryDataSize() const override;
    int serializeBinaryData(std::uint8_t* buffer, std::size_t length, std::size_t position) const override;
    int deserializeBinaryData(const std::uint8_t* buffer, std::size_t length, std::size_t position) override;
    std::string dumpBinaryData(bool computed, int indent) const override;
    void setBinaryDataValid() override { _read = true; }
    bool isBinaryDataValid() const override { return _read; }

private:
    std::string _text;
    std::uint16_t _maxSize = DEFAULT_MAX_SIZE;
    bool _read = false;
};

} // namespace psn
