#pragma once

#include "engines/vorn/KeypointCameraModel.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The pose skeletons of every camera the core described, one camera model each.
class KeypointCamerasModel : public ivra::Ivra<KeypointCameraModel> {
    Q_OBJECT

public:
    using ivra::Ivra<KeypointCameraModel>::Ivra;
};

} // namespace tesmir
