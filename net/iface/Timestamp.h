#pragma once

#include "common/Timestamp.h"

#include <cstdint>

namespace netiface {

// Wall-clock milliseconds since the Unix epoch: the age of the system provider's cache.
class Timestamp : public common::Timestamp<Timestamp, std::uint64_t> {};

} // namespace netiface
