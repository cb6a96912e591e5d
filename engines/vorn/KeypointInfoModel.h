#pragma once

#include "engines/vorn/KeypointInfoModelEntry.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The keypoints of one pose class, in index order.
class KeypointInfoModel : public ivra::Ivra<KeypointInfoModelEntry> {
    Q_OBJECT

public:
    using ivra::Ivra<KeypointInfoModelEntry>::Ivra;
};

} // namespace tesmir
