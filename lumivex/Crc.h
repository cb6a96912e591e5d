#pragma once

#include "common/Crc.h"

namespace lumivex {

// CRC-32/MPEG-2 of the discovery datagrams and the streaming packet headers; one engine for the
// whole process, built on first use, which socket workers may share.
class Crc : public common::StaticCrc<Crc> {
public:
    static constexpr common::CrcParameters PARAMETERS = common::CRC32_MPEG2;
};

} // namespace lumivex
