#pragma once

#include "common/Timestamp.h"

#include <cstdint>

namespace lumivexio {

// Wall-clock milliseconds for the dates a record carries (created, last edited). Tests and fuzz
// runs replace the provider, so a record written twice the same way is the same bytes.
class Timestamp : public common::Timestamp<Timestamp, std::int64_t> {};

} // namespace lumivexio
