import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Picks a time on a clock dial: the hour first (a 12- or 24-hour dial), the minutes after a click
// on them in the header.
PickerDialog {
    id: root

    property int hour: 0
    property int minute: 0
    property bool showMinutes: false
    property bool styleAm: false
    property bool am: true
    readonly property int labelSize: Corvalite.Style.dense ? 24 : 32
    readonly property real unfocusedOpacity: 0.8

    function twoDigits(value) { return String(value).padStart(2, "0") }

    padding: 10

    component HeaderButton: RawMaterialButton {
        flat: true
        highlighted: false
        leftPadding: 0
        rightPadding: 0
        backgroundImplicitWidth: 0
        foregroundColor: Corvalite.Style.textColorDark
        font: Corvalite.Style.textTheme.headline3
    }

    header: Rectangle {
        implicitHeight: 100
        radius: Corvalite.Style.dialog.radius
        color: Corvalite.Style.accentColor

        Rectangle {
            width: parent.width
            height: parent.height / 2
            y: parent.height - height
            color: parent.color
        }

        Row {
            x: parent.width / 2 - hourButton.width - colon.width / 2
            anchors.verticalCenter: parent.verticalCenter

            HeaderButton {
                id: hourButton
                anchors.verticalCenter: parent.verticalCenter
                text: root.twoDigits(root.hour)
                opacity: root.showMinutes ? root.unfocusedOpacity : 1
                onClicked: root.showMinutes = false
            }

            LabelHeadline3 {
                id: colon
                anchors.verticalCenter: parent.verticalCenter
                text: ":"
                color: Corvalite.Style.textColorDark
                opacity: root.unfocusedOpacity
            }

            HeaderButton {
                anchors.verticalCenter: parent.verticalCenter
                text: root.twoDigits(root.minute)
                opacity: root.showMinutes ? 1 : root.unfocusedOpacity
                onClicked: root.showMinutes = true
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.styleAm

                HeaderButton {
                    font: Corvalite.Style.textTheme.subtitle2
                    text: qsTr("AM")
                    opacity: root.am ? 1 : root.unfocusedOpacity
                    onClicked: root.am = true
                }

                HeaderButton {
                    font: Corvalite.Style.textTheme.subtitle2
                    text: qsTr("PM")
                    opacity: root.am ? root.unfocusedOpacity : 1
                    onClicked: root.am = false
                }
            }
        }
    }

    contentItem: Item {
        implicitWidth: 200 + root.labelSize
        implicitHeight: implicitWidth

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) + 8
            height: width
            radius: width / 2
            color: Qt.lighter(root.palette.base, 1.1)
        }

        Loader {
            id: dial
            anchors.centerIn: parent
            sourceComponent: root.showMinutes ? minutePicker : root.styleAm ? amHourPicker : euHourPicker
        }
    }

    Component {
        id: minutePicker

        CircularMinutePicker {
            radius: root.availableWidth / 2 - root.labelSize / 2
            labelSize: root.labelSize
            currentMinute: root.minute
            onAccepted: root.minute = minute
        }
    }

    Component {
        id: amHourPicker

        AmCircularHourPicker {
            radius: root.availableWidth / 2 - root.labelSize / 2
            labelSize: root.labelSize
            currentHour: root.hour
            onAccepted: root.hour = hour
        }
    }

    Component {
        id: euHourPicker

        EuCircularHourPicker {
            radius: root.availableWidth / 2 - root.labelSize / 2
            labelSize: root.labelSize
            currentHour: root.hour
            onAccepted: root.hour = hour
        }
    }
}
