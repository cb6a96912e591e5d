#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace osc {

// Writes one OSC 1.0 message into a caller's buffer: open it with its address and argument
// count, append each argument, close it. Never writes past the capacity; throws osc::Error
// instead ("Buffer overflow", "Buffer underrun" for a tag string that does not fit its
// reservation, or a blob too large for its 32-bit count).
class Writer {
public:
    Writer(std::uint8_t* buffer, std::size_t capacity);

    void openMessage(std::string_view address, std::size_t argumentCount);
    void float32(float value);
    void int32(std::int32_t value);
    // Written up to its first NUL, if any.
    void string(std::string_view value);
    void blob(const std::uint8_t* data, std::size_t size);
    // An argument that is only its tag: T, F, I or N.
    void tag(char tag);
    void closeMessage();

    std::size_t size() const { return _size; }

private:
    void appendTag(char tag);
    std::uint8_t* reserve(std::size_t count);
    void writeBigEndian(std::uint32_t value);
    void writeString(std::string_view value);
    // `size` bytes of `data`, then NULs up to `unpadded` rounded up to 4.
    void writePadded(const void* data, std::size_t size, std::size_t unpadded);

    std::uint8_t* _buffer;
    std::size_t _capacity;
    std::size_t _size = 0;
    std::size_t _tagPosition = 0;
    std::size_t _tagsLeft = 0;
};

} // namespace osc
