/*
 * Plays the same bytes through two separate players, one checking the CRC and one not, and reports
 * both walks.
 */
#include "fuzz/lumivexlegacy/PlayLegacyRecordBytes.h"

#include "lumivex/net/record/Player.h"
#include "lumivexio/testing/MemoryFile.h"

namespace lumivex::net::fuzz {
namespace {

constexpr std::uint64_t COMPLETION_SPAN = 1000;

LegacyPlayPass play(const std::string& path, bool verifyCrc)
{
    LegacyPlayPass pass;
    Player player;
    player.setVerifyCrc(verifyCrc);
    pass.opened = player.open(path);
    if (!pass.opened)
        return pass;
    // Takes the error text right after the read that failed, before another call on the player can
    // replace it.
    const auto note = [&](bool read) {
        if (!read)
            pass.errors.push_back(player.error());
    };
    // The body runs before the first advance, so an opened record counts at least one entry.
    do {
        ++pass.entries;
        Player::RecordEntry entry;
        note(player.read(entry));
        note(player.readComplete(entry, player.devices(), COMPLETION_SPAN));
    } while (player.goToNext());
    return pass;
}

} // namespace

LegacyPlayReport playLegacyRecordBytes(const std::uint8_t* data, std::size_t size)
{
    const lumivexio::MemoryFile memory(data, size);
    return {play(memory.path(), true), play(memory.path(), false)};
}

} // namespace lumivex::net::fuzz
