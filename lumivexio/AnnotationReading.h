#pragma once

#include "lumivexio/AnnotatedTrackerModel.h"
#include "lumivexio/ReadAnnotatedTrackerModelOpt.h"

#include <string_view>

namespace lumivexio {
class Player;
}

// Annotated trackers read from an annotation or record file: their metas, then every measure the
// file's entries list, with times relative to the file's start or absolute.
namespace lumivexio::utils {

// Opens the file (its errors pass through) and reads metas and measures into a new model.
AnnotatedTrackerModel readAnnotatedTrackerModel(std::string_view path, ReadAnnotatedTrackerModelOpt options = {});
// The same from a player that has the file open already; its position is the same afterwards.
AnnotatedTrackerModel readAnnotatedTrackerModel(Player& player, ReadAnnotatedTrackerModelOpt options = {});

namespace details {

// Lifetime change points before the start of the file become 0 in relative mode: the tracker's
// state at the start.
void readAnnotatedTrackerMetaToModel(const Player& player, AnnotatedTrackerModel& model, bool relative);
// The whole file, entry by entry; the player's position is the same afterwards. runtime_error
// for a measure before the start in relative mode, with what was read before it kept.
void readAnnotatedTrackerMeasuresToModel(Player& player, AnnotatedTrackerModel& model, bool relative);

} // namespace details
} // namespace lumivexio::utils
