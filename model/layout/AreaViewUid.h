#pragma once

#include <QObject>

namespace tesmir {

// The views a layout area can show (its viewId); 0 means none chosen yet.
class AreaViewUid {
    Q_GADGET

public:
    enum Enum {
        CameraVideoView = 1,
        TargetConnectorView = 2,
        StageView = 3,
        UwbTagsView = 4,
        ShowExplorerView = 101,
        ActionEditorView = 102,
        ModuleView = 103,
        ActionView = 104,
        ActionAreaView = 105,
        ImuBeaconView = 106,
        AppLogView = 201,
        SimulatorView = 202,
        WayfellView = 203,
        UserCustom = 1001,
    };
    Q_ENUM(Enum)
};

} // namespace tesmir
