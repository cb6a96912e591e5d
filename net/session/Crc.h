#pragma once

#include "common/Crc.h"

namespace netsession {

// The CRC-32 that closes every announcement. The parameters are the library's own,
// not a published variant, and peers only accept this one.
class Crc : public common::StaticCrc<Crc> {
public:
    static constexpr common::CrcParameters PARAMETERS{0x9023CD8Au, 0xFFFFFFFFu, 0x00000000u, false, false};
};

} // namespace netsession
