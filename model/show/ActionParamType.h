#pragma once

#include <QObject>

namespace tesmir {

// The kind of value a parameter holds, as QML names it; the stored form is fbs::ActionParamType.
class ActionParamType {
    Q_GADGET

public:
    enum Enum {
        Undefined = 0,
        Bool = 1,
        Int = 2,
        Double = 3,
        String = 4,
        Trigger = 5,
        Color = 6,
        Vector2D = 7,
        Vector3D = 8,
        Target = 9,
        Module = 10,
        ActionArea = 11,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
