import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The ring of a radio control, with a dot while checked or pressed.
Rectangle {
    id: indicator

    property Item control
    readonly property bool _on: control !== null && (control.checked || control.down)

    implicitWidth: Corvalite.Style.radioIndicator.implicitWidth
    implicitHeight: Corvalite.Style.radioIndicator.implicitHeight
    radius: width / 2
    color: "transparent"
    border.width: 2
    border.color: control && !control.enabled ? Corvalite.Style.hintTextColor()
        : _on ? Corvalite.Style.accentColor : Corvalite.Style.secondaryTextColor()
    Behavior on border.color { ColorAnimation { duration: 100; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.centerIn: parent
        width: indicator._on ? indicator.implicitWidth / 2 : 0
        height: width
        radius: width / 2
        color: indicator.border.color
        Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.OutCubic } }
    }
}
