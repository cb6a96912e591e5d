#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace osc {

// Reads one OSC 1.0 message from received bytes: the constructor reads the address and the
// type tag string, then each argument is read or skipped in the order of its tag. Never reads
// past the end; throws osc::Error instead ("Buffer underrun", "Tag string doesn't start with
// ','", "Invalid blob size is less than zero").
class Reader {
public:
    struct Blob {
        const std::uint8_t* data;
        std::size_t size;
    };

    // At least 16 bytes that start with "#bundle" and a NUL.
    static bool isBundle(const std::uint8_t* data, std::size_t size);

    Reader(const std::uint8_t* data, std::size_t size);

    std::string_view address() const { return _address; }
    // The tag letters, without the leading ','.
    std::string_view tags() const { return _tags; }

    float float32();
    std::int32_t int32();
    std::string_view string();
    Blob blob();
    // Steps over the next argument of type `tag`; false, reading nothing, when the size of such
    // an argument is not known.
    bool skip(char tag);

private:
    const std::uint8_t* take(std::size_t count);
    std::uint32_t bigEndian();

    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _position = 0;
    std::string_view _address;
    std::string_view _tags;
};

} // namespace osc
