import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// Where a camera sees a tracker of the tracking core: shown while the tracker is valid (above
// one half), fading in and out over a second.
OverlayIcon {
    id: root

    property QtObject tracker: null

    icon: C.Icons.targetAccount
    size: C.Style.fab.iconWidth * 2
    worldPosition: tracker ? tracker.position : Qt.vector3d(0, 0, 0)
    opacity: tracker && tracker.validity > 0.5 ? 1 : 0
    color: tracker && Tesmir.Show.showTrackWithColors ? tracker.color : C.Style.colorTheme.primaryText

    Behavior on opacity { NumberAnimation { duration: 1000 } }
}
