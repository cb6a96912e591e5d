#pragma once

#include <QObject>

namespace tesmir {

// What a pointer does on the mask editor: pan and zoom the picture, paint the mask or erase it.
class MaskPageMode {
    Q_GADGET

public:
    enum Enum {
        Move = 0,
        Draw = 1,
        Erase = 2,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
