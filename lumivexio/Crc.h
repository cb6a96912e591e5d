#pragma once

#include "common/Crc.h"

namespace lumivexio::details {

// CRC-32/MPEG-2 of a block's payload; one engine for the whole process, built on first use.
class Crc : public common::StaticCrc<Crc> {
public:
    static constexpr common::CrcParameters PARAMETERS = common::CRC32_MPEG2;
};

} // namespace lumivexio::details
