import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A bubble of buttons opened beside a point, with a pointer on the edge that faces the point.
Popup {
    id: control

    // The edge of the bubble that faces the opening point (one of Qt's item origins).
    property int _pointerEdge: Item.Top

    parent: T.Overlay.overlay
    spacing: 8
    padding: 4

    // Opens the bubble beside `origin` (overlay coordinates), `transformOrigin` naming the edge
    // that faces it: Top places it below the point, Bottom above, Left to the right, Right to
    // the left.
    function openAt(origin, transformOrigin) {
        control.transformOrigin = transformOrigin
        _pointerEdge = transformOrigin
        if (transformOrigin === Item.Top || transformOrigin === Item.Bottom)
            x = origin.x - implicitWidth / 2
        else if (transformOrigin === Item.Left)
            x = origin.x + spacing
        else
            x = origin.x - implicitWidth - spacing
        if (transformOrigin === Item.Left || transformOrigin === Item.Right)
            y = origin.y - implicitHeight / 2
        else if (transformOrigin === Item.Top)
            y = origin.y + spacing
        else
            y = origin.y - implicitHeight - spacing
        open()
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.0; to: 1.0; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.0; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
    }

    background: Item {
        implicitWidth: 50
        implicitHeight: Corvalite.Style.menu.implicitHeight

        Rectangle {
            id: pointer

            readonly property int edge: control._pointerEdge

            width: 8
            height: 8
            rotation: 45
            color: Corvalite.Style.dialogColor
            x: edge === Item.Top || edge === Item.Bottom ? (parent.width - width) / 2
                : edge === Item.Left ? -width / 2 : parent.width - width / 2
            y: edge === Item.Left || edge === Item.Right ? (parent.height - height) / 2
                : edge === Item.Top ? -height / 2 : parent.height - height / 2
        }

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: Corvalite.Style.dialogColor
            layer.enabled: true
            layer.effect: ElevationEffect { elevation: Corvalite.Style.menu.elevation }
        }
    }
}
