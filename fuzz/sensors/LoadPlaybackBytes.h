#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tesmir {
class ElikoPlayback;
}

namespace tesmir::fuzz {

// Loads a record or annotation file's bytes as `load` reads a file, but with its checksums
// unchecked, as a writer that forges them would have them read.
std::optional<QString> loadPlaybackBytes(ElikoPlayback& playback, const std::uint8_t* data, std::size_t size);

} // namespace tesmir::fuzz
