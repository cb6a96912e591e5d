#pragma once

#include <QObject>

namespace tesmir {

// The kinds of show object the show explorer lists, one per category of its rail.
class ShowExplorerCategory {
    Q_GADGET

public:
    enum Enum {
        None = 0,
        LumivexDevice = 1,
        Tracker = 2,
        Target = 3,
        ActionArea = 4,
        User = 5,
        Vorn = 6,
        Timecode = 7,
        Uwb = 8,
        // Closes the list: no page.
        OBJECT_ID_END = 9,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
