#pragma once

#include "common/Timestamp.h"

#include <cstdint>

namespace netrep {

// Wall-clock milliseconds since 1970 behind a replaceable provider; commands are stamped with it.
class Timestamp : public common::Timestamp<Timestamp, std::int64_t> {};

} // namespace netrep
