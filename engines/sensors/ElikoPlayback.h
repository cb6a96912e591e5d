#pragma once

#include "lumivexio/AnnotatedTrackerModel.h"
#include "lumivexio/UwbTagModel.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace lumivexio {
class Player;
}

namespace tesmir {

class Show;

// A recorded UWB session replayed against the timecode: recorded tag measures go into the
// timecode properties of the live tags of the same serial, and annotated trackers can stand in
// for tags of the kit "Annotation". A recorded position or deviation that is no finite float is
// replayed as no measure.
class ElikoPlayback {
public:
    static constexpr const char* ANNOTATION_KIT = "Annotation";

    // Reads both models from a record or annotation file, its checksums verified; the error text
    // when the file cannot be read whole, and then the models loaded before stay as they were.
    std::optional<QString> load(const QString& path);
    // As above, from an opened player, read with the checks it was set to.
    std::optional<QString> load(lumivexio::Player& player);

    // Timecode replay of one tick; `timecodeMs` is read only when playback runs.
    template <class TimecodeMs>
    void replay(Show& show, TimecodeMs&& timecodeMs)
    {
        if (!playing(show)) {
            stopTimecodeMeasures(show);
            return;
        }
        replayAt(show, timecodeMs());
    }

private:
    static bool playing(const Show& show);
    static void stopTimecodeMeasures(Show& show);
    void replayAt(Show& show, std::uint64_t t) const;
    void replayTags(Show& show, std::uint64_t t) const;
    void replayAnnotations(Show& show, std::uint64_t t) const;
    static void switchOffAnnotations(Show& show);

    lumivexio::UwbTagModel _uwbTagModel;
    lumivexio::AnnotatedTrackerModel _annotatedTrackerModel;
};

} // namespace tesmir
