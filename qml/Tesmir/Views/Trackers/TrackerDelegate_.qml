import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// A tracker's marker over a camera's picture with its name on a disc: the uid up to 9, then the
// letters from "A" (10).
Tracker {
    id: root

    Rectangle {
        objectName: "trackerDisc"
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        color: root.enabled ? Stores.Theme.areaCardColor : C.Style.colorTheme.disabledText

        C.Label {
            objectName: "trackerLabel"
            anchors.centerIn: parent
            text: root.tracker ? Tesmir.Utils.trackerLabel(root.tracker.uid) : ""
            font: C.Style.textTheme.monoTitle || C.Style.textTheme.subtitle1
            color: !root.enabled || !root.tracker || root.tracker.validity < 0.5 ? C.Style.colorTheme.disabledText
                : C.Style.colorTheme.primaryText
        }
    }
}
