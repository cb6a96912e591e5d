#pragma once

#include "ui/AbstractCamera2DModel.h"
#include "ui/Track2DEntryModel.h"

#include <vector>

namespace lumivex::net::fbs {
struct Track2DsAvailableRequest;
}

namespace tesmir {

// The latest 2D tracks of one camera, one entry per track uid.
class Track2DCameraModel : public AbstractCamera2DModel<Track2DCameraModel, Track2DEntryModel> {
    Q_OBJECT
    Q_PROPERTY(uint deviceUid READ deviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(uint cameraUid READ cameraUid NOTIFY cameraUidChanged)

public:
    using AbstractCamera2DModel::AbstractCamera2DModel;

    // The first entry, in row order, of that track uid, or null.
    Track2DEntryModel* getFromTrackId(uint trackUid) const;

    // Entries matched by track uid: a track seen before keeps its object and row, one no longer
    // sent is removed (one row at a time), new ones are appended in one block in the order of
    // their first occurrence.
    void onTrack2DsAvailableRequest(const lumivex::net::fbs::Track2DsAvailableRequest& request);

signals:
    void deviceUidChanged(uint deviceUid);
    void cameraUidChanged(uint cameraUid);

private:
    // The uids of the request being applied, sorted; kept to spare an allocation per request.
    std::vector<uint> _seen;
};

} // namespace tesmir
