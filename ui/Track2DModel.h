#pragma once

#include "ui/AbstractCamera2DListModel.h"
#include "ui/Track2DCameraModel.h"

#include "engines/vorn/ITrack2DModel.h"

namespace tesmir {

// The tracking core's latest 2D tracks of every camera that reported.
class Track2DModel : public AbstractCamera2DListModel<Track2DCameraModel, ITrack2DModel> {
    Q_OBJECT

public:
    using AbstractCamera2DListModel::AbstractCamera2DListModel;

    // To the camera model of the request's camera.
    void onTrack2DsAvailableRequest(const lumivex::net::fbs::Track2DsAvailableRequest* request) override;
};

} // namespace tesmir
