import QtQuick 2.15
import Tesmir.Views.Targets.Controls 1.0 as Controls

// The avatars of some targets side by side.
Row {
    id: root

    // A list model of targets.
    property QtObject targets: null

    Repeater {
        model: root.targets

        Controls.TargetImage {
            size: 32
            source: qtObject.avatarPath
        }
    }
}
