#pragma once

#include <QObject>

namespace lumivex {

// The error codes the camera library's players and recorders report.
class DeviceMediaError {
    Q_GADGET

public:
    enum Error {
        Unknown = 0,
        UnknownFormat = 1,
        FailOpenFile = 2,
        FailReadTimestamp = 3,
        FailReadDevice = 4,
        FailReadMeta = 5,
        FailReadFrame = 6,
        FailWrite = 7,
    };
    Q_ENUM(Error)
};

} // namespace lumivex
