import QtQuick 2.15
import Corvalite 1.0 as C

// One panel of the developer tree: a header naming the object, its uid and its count, over the
// content shown while it is open. Each level stands 16 further right.
C.Expandable {
    id: panel

    property QtObject object: null
    property string title: "Debug Object"
    readonly property string uid: object && object.uid ? String(object.uid) : ""
    readonly property string count: object && object.count !== undefined ? `[${object.count}]` : ""

    x: 16
    width: parent ? parent.width - 16 : implicitWidth

    header: C.ItemDelegate {
        objectName: "header"
        text: `${panel.title} ${panel.uid} ${panel.count}`
        secondaryText: panel.object ? String(panel.object) : ""
        forceDrawSeparator: true
        rightPadding: C.Style.largeSpacing + chevron.width
        onClicked: panel.expanded = !panel.expanded

        C.Icon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: C.Style.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            icon: C.Icons.chevronUp
            rotation: panel.expanded ? 0 : 180

            Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutQuart } }
        }
    }
}
