import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Opens a time picker on the values it carries, through the application's dialog service; the
// time picked with Ok is announced.
TextFieldIconButton {
    id: root

    property int hour: 0
    property int minute: 0
    property bool styleAm: false
    property bool am: true

    signal hourAccepted(int hour, int minute, bool am)

    icon.source: Corvalite.Icons.clockOutline
    onClicked: Corvalite.DialogManager.openFromComponent(picker)

    Component {
        id: picker

        TimePickerDialog {
            objectName: "timePickerDialog"
            hour: root.hour
            minute: root.minute
            styleAm: root.styleAm
            am: root.am
            onAccepted: root.hourAccepted(hour, minute, am)
        }
    }
}
