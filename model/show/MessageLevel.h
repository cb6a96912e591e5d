#pragma once

#include <QObject>

namespace tesmir {

// The level of a module's status text; QML reads the values only.
class MessageLevel {
    Q_GADGET

public:
    enum Enum {
        Debug = 0,
        Info = 1,
        Warning = 2,
        Error = 3,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
