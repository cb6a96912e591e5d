#pragma once

#include <cstdint>
#include <string>

namespace common {

// The build's tag: the commit the program was configured from, its first eight hexadecimal
// digits read as a number (0 outside a git checkout).
std::uint32_t buildTag();

// "0x" and the tag in lower-case hexadecimal without leading zeros.
std::string tagText(std::uint32_t tag);

// A library's version numbers: `using Version = common::LibraryVersion<1, 4, 4>;`
template <std::uint32_t Major, std::uint32_t Minor, std::uint32_t Patch>
struct LibraryVersion {
    static constexpr std::uint32_t versionMajor() { return Major; }
    static constexpr std::uint32_t versionMinor() { return Minor; }
    static constexpr std::uint32_t versionPatch() { return Patch; }
    static std::uint32_t versionTag() { return buildTag(); }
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
