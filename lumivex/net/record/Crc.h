#pragma once

#include "lumivex/Crc.h"

namespace lumivex::net {

// The legacy record blocks carry the camera library's CRC-32/MPEG-2: one engine for the process.
using Crc = ::lumivex::Crc;

} // namespace lumivex::net
