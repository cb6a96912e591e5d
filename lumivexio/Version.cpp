/*
 * Forwards every version query to one LibraryVersion instantiation, so the three numbers in the
 * alias below decide them all; a new release changes them there.
 */
#include "lumivexio/Version.h"

#include "common/LibraryVersion.h"

namespace lumivexio {
namespace {
using Version = common::LibraryVersion<2, 9, 0>;
} // namespace

std::uint32_t versionMajor() { return Version::versionMajor(); }
std::uint32_t versionMinor() { return Version::versionMinor(); }
std::uint32_t versionPatch() { return Version::versionPatch(); }
std::uint32_t versionTag() { return Version::versionTag(); }
const std::string& version() { return Version::version(); }
const std::string& sha() { return Version::sha(); }

} // namespace lumivexio
