/*
 * Brings a camera's rows in line with one request in three steps: update or create entries, remove
 * the rows not sent, append the new ones. New entries stay in a list of their own until the end,
 * so `getFromTrackId()` can't find them before that.
 */
#include "ui/Track2DCameraModel.h"

#include "ui/CameraResults.h"

#include "lumivex/net/fbs/Message_generated.h"

#include <algorithm>

namespace tesmir {

Track2DEntryModel* Track2DCameraModel::getFromTrackId(uint trackUid) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->trackUid() == trackUid)
            return get(row);
    }
    return nullptr;
}

void Track2DCameraModel::onTrack2DsAvailableRequest(const lumivex::net::fbs::Track2DsAvailableRequest& request)
{
    const auto* tracks = request.tracks();
    const int sent = cappedEntryCount(tracks);
    _seen.clear();
    QList<Track2DEntryModel*> fresh;
    for (int i = 0; i < sent; ++i) {
        const auto& track = *tracks->Get(flatbuffers::uoffset_t(i));
        Track2DEntryModel* entry = getFromTrackId(track.uid());
        // A uid new in this request and sent again updates the entry its first occurrence made.
        if (!entry) {
            const auto made = std::find_if(
                fresh.cbegin(), fresh.cend(), [&track](const Track2DEntryModel* e) { return e->trackUid() == track.uid(); });
            if (made != fresh.cend()) {
                entry = *made;
            } else {
                entry = new Track2DEntryModel;
                fresh.append(entry);
            }
        }
        entry->inflateFromBboxTrack(track);
        _seen.push_back(track.uid());
    }
    // `std::binary_search` needs sorted input.
    std::sort(_seen.begin(), _seen.end());
    // The row advances only when kept, since a removal moves the next one into its place. Rows 4,
    // 7, 9 with 4 and 9 sent lose row 1, then 9 is checked there.
    for (int row = 0; row < count();) {
        if (std::binary_search(_seen.cbegin(), _seen.cend(), get(row)->trackUid()))
            ++row;
        else
            remove(row, 1);
    }
    // Entries are filled before they join the model.
    if (!fresh.isEmpty())
        append(fresh);
}

} // namespace tesmir
