#pragma once

#include "ui/AbstractCamera2DListModel.h"
#include "ui/Detection2DCameraModel.h"

#include "engines/vorn/IDetection2DModel.h"

namespace tesmir {

// The tracking core's latest 2D detections of every camera that reported.
class Detection2DModel : public AbstractCamera2DListModel<Detection2DCameraModel, IDetection2DModel> {
    Q_OBJECT

public:
    using AbstractCamera2DListModel::AbstractCamera2DListModel;

    // To the camera model of the request's camera.
    void onDetection2DsAvailableRequest(const lumivex::net::fbs::Detection2DsAvailableRequest* request) override;
};

} // namespace tesmir
