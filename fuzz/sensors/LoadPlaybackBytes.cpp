/*
 * Wraps the bytes in a MemoryFile, opens its path with a Player and lets the playback load from
 * that player.
 */
#include "fuzz/sensors/LoadPlaybackBytes.h"

#include "engines/sensors/ElikoPlayback.h"

#include "lumivexio/testing/MemoryFile.h"
#include "lumivexio/Player.h"

#include <exception>

namespace tesmir::fuzz {

std::optional<QString> loadPlaybackBytes(ElikoPlayback& playback, const std::uint8_t* data, std::size_t size)
{
    const lumivexio::MemoryFile file(data, size);
    lumivexio::Player player;
    player.setVerifyCrc(false);
    try {
        player.open(file.path());
    } catch (const std::exception& error) {
        // A failed open is reported as text, like the result of load.
        return QString::fromStdString(error.what());
    }
    return playback.load(player);
}

} // namespace tesmir::fuzz
