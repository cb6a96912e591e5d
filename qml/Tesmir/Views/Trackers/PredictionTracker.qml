import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// Where a camera sees the position a target is predicted at, while it differs from where the
// target is; in the target's colour when placed by hand, else in its tracker's. Shown like the
// tracker markers: while the target is manual or valid (above one half), fading over a second.
OverlayIcon {
    id: root

    property QtObject target: null
    readonly property bool _apart: {
        if (!target)
            return false
        const a = target.position
        const b = target.predictedPosition
        return Math.abs(a.x - b.x) > 0.01 || Math.abs(a.y - b.y) > 0.01 || Math.abs(a.z - b.z) > 0.01
    }

    icon: C.Icons.targetVariant
    size: C.Style.fab.iconWidth
    worldPosition: target ? target.predictedPosition : Qt.vector3d(0, 0, 0)
    readonly property color markerColor: !target ? "transparent" : target.manual ? target.color
        : tracker.ref ? tracker.ref.color : "transparent"

    // A transparent icon would show its picture's own colours: it is not drawn at all.
    visible: isInSight && _apart && markerColor.a > 0
    opacity: target && (target.manual || target.validity > 0.5) ? 1 : 0
    color: markerColor

    Behavior on opacity { NumberAnimation { duration: 1000 } }

    Tesmir.TrackerReference {
        id: tracker
        list: Stores.Show.trackers
        uid: root.target ? root.target.trackerUid : 0
    }
}
