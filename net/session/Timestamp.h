#pragma once

#include "common/Timestamp.h"

#include <cstdint>

namespace netsession {

// Wall-clock milliseconds since the Unix epoch: only for the timestamp carried in an
// announcement, which peers compare with earlier ones of the same sender.
class Timestamp : public common::Timestamp<Timestamp, std::uint64_t> {};

using StlTimestampProvider = Timestamp::StlTimestampProvider;

} // namespace netsession
