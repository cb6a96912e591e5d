import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A panel that slides in from an edge of the window: raised while it dims or can be dragged,
// otherwise flat with a divider on its inner edge.
T.Drawer {
    id: control

    property real elevation: !interactive && !dim ? 0 : 16
    property color backgroundColor: Corvalite.Style.dialogColor
    property color dividerColor: Corvalite.Style.dividersColor()
    property color overlayColor: Corvalite.Style.overlayColor
    readonly property bool _flat: !dim && elevation === 0

    parent: T.Overlay.overlay
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    topPadding: _flat && edge === Qt.BottomEdge ? 1 : 0
    leftPadding: _flat && edge === Qt.RightEdge ? 1 : 0
    rightPadding: _flat && edge === Qt.LeftEdge ? 1 : 0
    bottomPadding: _flat && edge === Qt.TopEdge ? 1 : 0

    enter: Transition { SmoothedAnimation { velocity: 5 } }
    exit: Transition { SmoothedAnimation { velocity: 5 } }

    background: Rectangle {
        color: control.backgroundColor
        layer.enabled: control.position > 0 && control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation; fullHeight: true }

        Rectangle {
            readonly property bool horizontal: control.edge === Qt.LeftEdge || control.edge === Qt.RightEdge

            x: control.edge === Qt.LeftEdge ? parent.width - 1 : 0
            y: control.edge === Qt.TopEdge ? parent.height - 1 : 0
            width: horizontal ? 1 : parent.width
            height: horizontal ? parent.height : 1
            color: control.dividerColor
            visible: control._flat
        }
    }

    T.Overlay.modal: Rectangle {
        color: control.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    T.Overlay.modeless: Rectangle {
        color: control.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
