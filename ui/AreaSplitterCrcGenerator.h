#pragma once

#include "common/Crc.h"

namespace tesmir {

// CRC-32/MPEG-2 of the area uids on both sides of a splitter, which names the splitter across
// rebuilds. Built on first use; only the GUI thread computes it.
class AreaSplitterCrcGenerator : public common::StaticCrc<AreaSplitterCrcGenerator> {
public:
    static constexpr common::CrcParameters PARAMETERS = common::CRC32_MPEG2;
};

} // namespace tesmir
