/*
 * Copies a received bounding box track into the entry through its setters and derives the colour
 * from the track uid alone, so a track looks the same in each frame without any stored colour.
 */
#include "ui/Track2DEntryModel.h"

#include "common/Assign.h"
#include "lumivex/net/fbs/Message_generated.h"

#include <array>

namespace tesmir {
namespace {

const std::array<QColor, Track2DEntryModel::PALETTE_SIZE>& trackPalette()
{
    // Built on the first call and shared by all entries afterwards.
    static const std::array<QColor, Track2DEntryModel::PALETTE_SIZE> palette = [] {
        const char* names[] = {"#F44336", "#4CAF50", "#2196F3", "#FFC107", "#AB47BC", "#5C6BC0", "#009688",
            "#E91E63", "#FFEB3B", "#00BCD4", "#795548", "#CDDC39", "#607D8B", "#9E9E9E", "#E57373", "#81C784",
            "#64B5F6", "#FFB74D", "#BA68C8", "#7986CB", "#A1887F", "#9575CD", "#4FC3F7", "#33691E", "#E65100",
            "#880E4F", "#263238", "#827717", "#BF360C", "#311B92", "#D500F9", "#76FF03"};
        std::array<QColor, Track2DEntryModel::PALETTE_SIZE> colors;
        // Reads one name per slot, so the list must hold at least `PALETTE_SIZE` names.
        for (size_t i = 0; i < colors.size(); ++i)
            colors[i] = QColor(QLatin1String(names[i]));
        return colors;
    }();
    return palette;
}

} // namespace

QColor Track2DEntryModel::colorOf(uint trackUid)
{
    static const QColor untracked(QStringLiteral("#CFD8DC"));
    // Unsigned wrap-around gives the low five bits of uid − 1, as for a negative uid in two's complement.
    return trackUid == 0 ? untracked : trackPalette()[(trackUid - 1u) % PALETTE_SIZE];
}

QColor Track2DEntryModel::color() const { return colorOf(_trackUid); }

bool Track2DEntryModel::setTrackUid(uint value)
{
    return common::assignAndNotify(this, _trackUid, value, &Track2DEntryModel::trackUidChanged);
}

bool Track2DEntryModel::setClassUid(uint value)
{
    return common::assignAndNotify(this, _classUid, value, &Track2DEntryModel::classUidChanged);
}

// The setters signal one by one, so a handler of `trackUidChanged` still sees the previous box and
// pose.
void Track2DEntryModel::inflateFromBboxTrack(const lumivex::net::fbs::BoundingBoxTrack& track)
{
    setTrackUid(track.uid());
    setConfidence(track.confidence());
    setClassUid(track.class_uid());
    inflateBox(track.bbox());
    inflatePose(track.pose());
}

} // namespace tesmir
