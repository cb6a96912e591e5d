#pragma once

#include "common/LibraryVersion.h"

// Declares a library's version as free functions of the namespace it stands in, for libraries
// without Qt: versionMajor(), versionMinor(), versionPatch(), versionTag(), version() and sha().
#define COMMON_LIBRARY_VERSION_FUNCTIONS(major, minor, patch)                                            \
    using Version = ::common::LibraryVersion<major, minor, patch>;                                      \
    inline constexpr std::uint32_t versionMajor() { return Version::versionMajor(); }                   \
    inline constexpr std::uint32_t versionMinor() { return Version::versionMinor(); }                   \
    inline constexpr std::uint32_t versionPatch() { return Version::versionPatch(); }                   \
    inline std::uint32_t versionTag() { return Version::versionTag(); }                                 \
    inline const std::string& version() { return Version::version(); }                                  \
    inline const std::string& sha() { return Version::sha(); }
