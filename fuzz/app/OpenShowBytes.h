#pragma once

#include <cstddef>
#include <cstdint>

namespace tesmir {
class Station;
}

namespace tesmir::fuzz {

// Opens a show file's bytes into the station's live show, as opening a file would.
bool openShowBytes(Station& station, const std::uint8_t* data, std::size_t size);

} // namespace tesmir::fuzz
