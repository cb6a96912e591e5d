#pragma once

#include <QObject>

namespace tesmir {

// Where a module's driver stands with its peer; QML reads the values only.
class ConnectionState {
    Q_GADGET

public:
    enum Enum {
        Disconnected = 0,
        ConnectionError = 1,
        PendingConnect = 2,
        Connected = 3,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
