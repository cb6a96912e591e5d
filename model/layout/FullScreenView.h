#pragma once

#include <QObject>

namespace tesmir {

// The full-screen page shown over a user screen's pages; None shows the pages.
class FullScreenView {
    Q_GADGET

public:
    enum Enum {
        None = 0,
        Login = 1,
        Standby = 2,
        Settings = 3,
        Developer = 4,
        ActionsEditor = 5,
        Calibration = 6,
        Mask = 7,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
