import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A typed date with a calendar button: the date picked there becomes the field's.
TextFieldDate {
    id: root

    trailingContent: TextFieldButtonContainer {
        TextFieldIconButton {
            icon.source: Corvalite.Icons.calendar
            onClicked: picker.createObject(root)
        }
    }

    Component {
        id: picker

        DatePickerDialog {
            readonly property date today: new Date()

            objectName: "datePickerDialog"
            date: root.date
            month: (Corvalite.Calendar.isValid(root.date) ? root.date : today).getMonth()
            year: (Corvalite.Calendar.isValid(root.date) ? root.date : today).getFullYear()
            from: root.from
            to: root.to
            Component.onCompleted: open()
            onAccepted: {
                root.date = date
                root.accepted(date)
            }
            onClosed: destroy()
        }
    }
}
