#pragma once

#include "engines/vorn/KeypointJointModelEntry.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The joints of one pose class.
class KeypointJointModel : public ivra::Ivra<KeypointJointModelEntry> {
    Q_OBJECT

public:
    using ivra::Ivra<KeypointJointModelEntry>::Ivra;
};

} // namespace tesmir
