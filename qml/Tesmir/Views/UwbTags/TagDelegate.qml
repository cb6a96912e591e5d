import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// One UWB tag: its name, serial, position and the server's note on the left; a flicker for each
// replayed and each live measure, its battery and its performer's avatar on the right. While the
// tag is lost or its battery low an outline pulses: teal when the replay still has the tag, red
// otherwise.
Item {
    id: root

    property string tagName
    property string tagSerial
    property vector3d tagPosition
    property int batteryLevel: 0
    property bool connected: false
    property string avatarPath
    property color avatarColor: "transparent"
    property int sequenceNumber: 0
    property string information
    property bool timecodeConnected: false
    property int timecodeSequenceNumber: 0

    readonly property bool alarm: !connected || batteryLevel < 20
    readonly property color alarmColor: timecodeConnected ? C.Colors.teal : C.Colors.red
    readonly property url batteryIcon: batteryLevel >= 90 ? C.Icons.battery
        : batteryLevel <= 0 ? C.Icons.batteryOutline
        : "qrc:/Corvalite/Icons/battery-" + Math.ceil(batteryLevel / 10) * 10 + ".svg"
    readonly property color batteryColor: {
        const level = Math.max(0, Math.min(100, batteryLevel))
        const low = level < 50
        const from = low ? _empty : _half
        const to = low ? _half : _full
        const ratio = (low ? level : level - 50) * 2 / 100
        return Qt.rgba(from.r + (to.r - from.r) * ratio, from.g + (to.g - from.g) * ratio,
                       from.b + (to.b - from.b) * ratio, 1)
    }
    readonly property color _empty: C.Colors.red500
    readonly property color _half: C.Colors.orange400
    readonly property color _full: C.Colors.green300
    // A picture of this machine only: a tag's avatar comes from an imported file.
    readonly property string avatarSource: /^(qrc|file):/.test(avatarPath) ? avatarPath
        : avatarPath.startsWith("/") ? "file://" + avatarPath : ""

    implicitWidth: 256
    implicitHeight: 88

    onSequenceNumberChanged: measureIcon.blink()
    onTimecodeSequenceNumberChanged: timecodeIcon.blink()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Stores.Theme.areaViewColor
        border.width: 2
        border.color: Stores.Theme.areaViewOutlineColor
    }

    Column {
        anchors.left: parent.left
        anchors.right: avatar.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: C.Style.smallSpacing
        anchors.rightMargin: C.Style.smallSpacing

        C.LabelSubtitle1 {
            objectName: "tagName"
            width: parent.width
            elide: Text.ElideRight
            text: root.tagName
            textFormat: Text.PlainText
        }
        HorizontalLabelWithCaption {
            objectName: "tagSerial"
            width: parent.width
            labelText: "Serial"
            captionText: root.tagSerial
        }
        HorizontalLabelWithCaption {
            objectName: "tagPosition"
            width: parent.width
            labelText: "Position"
            captionText: "{" + [root.tagPosition.x, root.tagPosition.y, root.tagPosition.z]
                .map(v => v.toFixed(2)).join(", ") + "}"
        }
        C.LabelHint1 {
            objectName: "tagInformation"
            width: parent.width
            elide: Text.ElideRight
            color: C.Colors.orange
            text: root.information
            textFormat: Text.PlainText
        }
    }

    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: C.Style.smallSpacing
        spacing: 2

        TC.BlinkingColorIcon {
            id: timecodeIcon
            objectName: "timecodeIcon"
            anchors.verticalCenter: parent.verticalCenter
            blinkingColor: C.Colors.teal
            icon.icon: C.Icons.clockOutline
            iconColor: C.Colors.white
        }
        C.Icon {
            objectName: "batteryIcon"
            anchors.verticalCenter: parent.verticalCenter
            size: 20
            enabled: root.connected
            icon: root.batteryIcon
            color: root.batteryColor
        }
        TC.BlinkingColorIcon {
            id: measureIcon
            objectName: "measureIcon"
            anchors.verticalCenter: parent.verticalCenter
            blinkingColor: C.Colors.blue
            icon.icon: C.Icons.arrowTopRight
            iconColor: C.Colors.white
        }
    }

    Rectangle {
        id: avatar
        objectName: "avatar"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: C.Style.smallSpacing
        width: 48
        height: 48
        radius: width / 2
        color: "transparent"
        border.width: 4
        border.color: root.avatarColor

        Image {
            anchors.fill: parent
            anchors.margins: 4
            sourceSize: Qt.size(40, 40)
            source: root.avatarSource
        }
    }

    Rectangle {
        objectName: "alarmOutline"
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: root.alarmColor
        visible: root.alarm
        opacity: 0

        SequentialAnimation on opacity {
            running: root.alarm && root.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1; to: 0; duration: 200; easing.type: Easing.InOutQuad }
        }
    }
}
