/*
 * Builds a tracker model from a player in two passes, first the metas and then the measures found
 * by walking the record entries. Both passes derive the same origin from the player, so lifetimes
 * and measures share one time base.
 */
#include "lumivexio/AnnotationReading.h"

#include "lumivexio/Player.h"
#include "lumivexio/ReadAnnotatedTrackerMeasuresToModelPr.h"
#include "lumivexio/RecordWalk.h"

namespace lumivexio::utils {

using std::chrono::milliseconds;

namespace {

// The absolute time of the file's relative zero. In absolute mode it is 0, so subtracting it
// changes nothing.
std::uint64_t originOf(const Player& player, bool relative)
{
    return relative ? player.toAbsoluteTimestamp(milliseconds(0)).count() : 0;
}

} // namespace

AnnotatedTrackerModel readAnnotatedTrackerModel(std::string_view path, ReadAnnotatedTrackerModelOpt options)
{
    Player player(path);
    return readAnnotatedTrackerModel(player, options);
}

AnnotatedTrackerModel readAnnotatedTrackerModel(Player& player, ReadAnnotatedTrackerModelOpt options)
{
    AnnotatedTrackerModel model;
    // Metas go first, so trackers that have one come in the metas' order, ahead of those known
    // only from measures.
    details::readAnnotatedTrackerMetaToModel(player, model, options.relativeTimestamps);
    details::readAnnotatedTrackerMeasuresToModel(player, model, options.relativeTimestamps);
    return model;
}

namespace details {

void readAnnotatedTrackerMetaToModel(const Player& player, AnnotatedTrackerModel& model, bool relative)
{
    const std::uint64_t origin = originOf(player, relative);
    for (auto& meta : player.readAnnotatedTrackerMetas()) {
        // The times are unsigned, so an earlier point would wrap to a huge value if simply
        // subtracted. With origin 1000, 1500 becomes 500 and 400 becomes 0.
        for (auto& entry : meta.lifetime)
            entry = v1::AnnotatedTrackerMetaLifetimeEntry(
                entry.timestamp() >= origin ? entry.timestamp() - origin : 0, entry.alive());
        model.addMeta(std::move(meta));
    }
}

void readAnnotatedTrackerMeasuresToModel(Player& player, AnnotatedTrackerModel& model, bool relative)
{
    ForEachRecordEntryOpt options;
    // Starts with everything filtered out, then lifts the filter for annotated trackers alone.
    options.filter = PlayerRecordEntryFilter::filterAll();
    options.filter.annotatedTrackers.reset();
    foreachRecordEntryWithPlayerRestore(
        player, options, ReadAnnotatedTrackerMeasuresToModelPr { model, originOf(player, relative) });
}

} // namespace details
} // namespace lumivexio::utils
