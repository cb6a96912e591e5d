#pragma once

#include <QObject>

namespace tesmir {

// What the tracking core makes of an enabled action area; QML reads the values only.
class ActionAreaType {
    Q_GADGET

public:
    enum Enum {
        ActionArea = 0,
        SpawningArea = 1,
        TrackingArea = 2,
        KillingArea = 3,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
