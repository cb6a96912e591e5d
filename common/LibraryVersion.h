#pragma once

#include <cstdint>
#include <string>

namespace common {

// The build's tag: the commit the program was configured from, its first eight hexadecimal
// digits read as a number (0 outside a git checkout).
std::uint32_t buildTag();

// "0x" and the tag in lower-case hexadecimal without leading zeros.
std::string tagText(std::uint32_t tag);

// Stands for "the build's tag" where a library has no fixed tag of its own.
inline constexpr std::uint64_t BUILD_TAG = std::uint64_t(1) << 32;

// A library's version numbers: `using Version = common::LibraryVersion<1, 4, 4>;`, or with a
// fixed tag of its own: `common::LibraryVersion<2, 0, 3, 0xbd8053>`.
template <std::uint32_t Major, std::uint32_t Minor, std::uint32_t Patch, std::uint64_t Tag = BUILD_TAG>
struct LibraryVersion {
    static_assert(Tag <= BUILD_TAG, "a tag has 32 bits");

    static constexpr std::uint32_t versionMajor() { return Major; }
    static constexpr std::uint32_t versionMinor() { return Minor; }
    static constexpr std::uint32_t versionPatch() { return Patch; }
    static std::uint32_t versionTag() { return Tag == BUILD_TAG ? buildTag() : static_cast<std::uint32_t>(Tag); }
    // "major.minor.patch"
    static const std::string& version()
    {
        static const std::string text =
            std::to_string(Major) + '.' + std::to_string(Minor) + '.' + std::to_string(Patch);
        return text;
    }
    static const std::string& sha()
    {
        static const std::string text = tagText(versionTag());
        return text;
    }
};

} // namespace common
