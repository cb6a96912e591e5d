#pragma once

#include "lumivexio/ForEachEntryOpt.h"
#include "lumivexio/ForEachRecordEntryOpt.h"
#include "lumivexio/PlayerRecordEntry.h"

#include <functional>

namespace lumivexio {
class Player;
}

// Walks over the entries of a player. Bad options raise invalid_argument before anything is
// visited; the player's and the callable's exceptions pass through.
namespace lumivexio::utils {

using EntryVisitor = std::function<bool()>;
using RecordEntryProcessor = std::function<bool(PlayerRecordEntry)>;

// Calls `visit` at every position the walk stands on, until it returns false; leaves the
// player where the walk ended. A walk at a fixed rate ends where the player cannot move on.
void foreachEntry(Player& player, const ForEachEntryOpt& options, const EntryVisitor& visit);
// The same, handing `process` the entry read at each position.
void foreachRecordEntry(Player& player, const ForEachRecordEntryOpt& options, const RecordEntryProcessor& process);
// The same from position 0, leaving the player where it was, also when it throws.
void foreachRecordEntryWithPlayerRestore(
    Player& player, const ForEachRecordEntryOpt& options, const RecordEntryProcessor& process);

namespace details {

// Runs `action` from position 0 and puts the position back afterwards, also when it throws.
void doWithPlayerPositionRestore(Player& player, const std::function<void()>& action);

} // namespace details
} // namespace lumivexio::utils
