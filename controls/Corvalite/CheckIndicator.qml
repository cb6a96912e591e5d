import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The box of a check control: an outline at rest, a solid accent square with a check mark (or a
// short bar when partially checked) otherwise, pulsing two pixels smaller on every change.
Item {
    id: indicator

    property Item control
    property int checkState: control ? control.checkState : Qt.Unchecked
    property color accentColor: Corvalite.Style.colorTheme.accent
    // The marks.
    property color indicatorColor: Corvalite.Style.colorTheme.primaryText
    property color borderColor: Corvalite.Style.colorTheme.disabledText
    property color disabledColor: Corvalite.Style.colorTheme.disabledText
    property bool _pulse: false

    implicitWidth: Corvalite.Style.checkIndicator.implicitWidth
    implicitHeight: Corvalite.Style.checkIndicator.implicitHeight

    Component.onCompleted: _pulse = true

    Rectangle {
        id: box

        readonly property bool marked: indicator.checkState !== Qt.Unchecked

        anchors.fill: parent
        color: "transparent"
        radius: Corvalite.Style.checkIndicator.radius
        border.width: marked ? width / 2 : 2
        border.color: indicator.control && !indicator.control.enabled ? indicator.disabledColor
            : marked ? indicator.accentColor : indicator.borderColor
        Behavior on border.width { NumberAnimation { duration: 100; easing.type: Easing.OutCubic } }
        Behavior on border.color { ColorAnimation { duration: 100; easing.type: Easing.OutCubic } }

        states: [
            State { name: "checked"; when: indicator.checkState === Qt.Checked },
            State { name: "partiallychecked"; when: indicator.checkState === Qt.PartiallyChecked }
        ]
        transitions: Transition {
            enabled: indicator._pulse
            SequentialAnimation {
                NumberAnimation { target: box; property: "scale"; to: 1 - 2 / box.width; duration: 120 }
                NumberAnimation { target: box; property: "scale"; to: 1; duration: 120 }
            }
        }

        Icon {
            anchors.centerIn: parent
            icon: Corvalite.Icons.check
            size: Corvalite.Style.checkIndicator.iconWidth
            color: indicator.indicatorColor
            scale: indicator.checkState === Qt.Checked ? 1 : 0
            Behavior on scale { NumberAnimation { duration: 100 } }
        }

        Rectangle {
            anchors.centerIn: parent
            width: Corvalite.Style.checkIndicator.partiallyCheckedWidth
            height: Corvalite.Style.checkIndicator.partiallyCheckedHeight
            color: indicator.indicatorColor
            scale: indicator.checkState === Qt.PartiallyChecked ? 1 : 0
            Behavior on scale { NumberAnimation { duration: 100 } }
        }
    }
}
