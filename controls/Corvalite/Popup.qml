import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A raised surface in the dialog colour that grows and fades in, over a dimmed window when modal.
T.Popup {
    id: control

    property color backgroundColor: Corvalite.Style.dialogColor
    property real elevation: Corvalite.Style.menu.elevation

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)
    padding: 12

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.9; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
    }

    background: Rectangle {
        implicitWidth: Corvalite.Style.menu.implicitWidth
        implicitHeight: Corvalite.Style.menu.implicitHeight
        radius: Corvalite.Style.menu.radius
        color: control.backgroundColor
        layer.enabled: control.enabled && control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation }
    }

    T.Overlay.modal: Rectangle {
        color: Corvalite.Style.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    T.Overlay.modeless: Rectangle {
        color: Corvalite.Style.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
