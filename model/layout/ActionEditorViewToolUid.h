#pragma once

#include <QObject>

namespace tesmir {

// The tools of the action editor's side panel (its currentToolUid).
class ActionEditorViewToolUid {
    Q_GADGET

public:
    enum Enum {
        Configuration = 0,
        Preview = 1,
        Console = 2,
        Documentation = 3,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
