#pragma once

#include <cstdint>
#include <string>

namespace common {

// The commit the program was configured from ("unknown" outside a git checkout).
const char* gitSha();

// A library's version numbers. A library declares
//   using Version = common::LibraryVersion<2, 16, 1, 0x0DFC29DA>;
template <std::uint32_t Major, std::uint32_t Minor, std::uint32_t Patch, std::uint32_t Tag = 0>
struct LibraryVersion {
    static constexpr std::uint32_t versionMajor() { return Major; }
    static constexpr std::uint32_t versionMinor() { return Minor; }
    static constexpr std::uint32_t versionPatch() { return Patch; }
    static constexpr std::uint32_t versionTag() { return Tag; }
    // "major.minor.patch"
    static std::string version()
    {
        return std::to_string(Major) + '.' + std::to_string(Minor) + '.' + std::to_string(Patch);
    }
    static std::string sha() { return gitSha(); }
};

} // namespace common
