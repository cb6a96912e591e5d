import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Targets.Controls 1.0 as Controls

// One target of a list: its name and avatar, ringed in its own colour while manual and in its
// tracker's otherwise.
Item {
    id: root

    property Tesmir.Target target: null
    property alias highlighted: delegate.highlighted
    readonly property QtObject tracker: trackerReference.ref

    signal clicked()

    implicitWidth: delegate.implicitWidth
    implicitHeight: delegate.implicitHeight

    Tesmir.TrackerReference {
        id: trackerReference
        list: Stores.Show.trackers
        uid: root.target ? root.target.trackerUid : 0
    }

    Controls.TargetDelegate {
        id: delegate
        objectName: "delegate"
        width: root.width
        enabled: root.enabled
        text: root.target ? root.target.name : ""
        avatarPath: root.target ? root.target.avatarPath : ""
        icon.color: !root.target ? "transparent"
                  : root.target.manual ? root.target.color
                  : root.tracker ? root.tracker.color : "transparent"
        onClicked: root.clicked()
    }

    TC.ItemDelegateSideSelectorIndicator {
        target: delegate
    }
}
