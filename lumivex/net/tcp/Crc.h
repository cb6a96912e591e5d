#pragma once

#include "lumivex/Crc.h"

namespace lumivex::net::tcp {

// The link's CRC-32/MPEG-2 is the camera library's engine: one table set for the process.
using Crc = ::lumivex::Crc;

} // namespace lumivex::net::tcp
