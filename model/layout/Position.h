#pragma once

#include <QObject>

namespace tesmir {

// A side of something: where an area may merge with another, where a screen's navigation bar sits.
class Position {
    Q_GADGET

public:
    enum Enum {
        None = 0,
        Top = 1,
        Bottom = 4,
        Left = 2,
        Right = 3,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
