import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A typed date with a calendar button. The picker opens through the application's dialog service;
// the day picked there becomes the field's date once the picker is closed with Ok.
TextFieldDate {
    id: root

    trailingContent: TextFieldButtonContainer {
        TextFieldIconButton {
            icon.source: Corvalite.Icons.calendar
            onClicked: Corvalite.DialogManager.openFromComponent(picker)
        }
    }

    Component {
        id: picker

        DatePickerDialog {
            readonly property date shown: Corvalite.Calendar.isValid(root.date) ? root.date : new Date()
            // The day announced last; the picker announces a day as soon as it is clicked.
            property date picked: new Date(NaN)

            objectName: "datePickerDialog"
            date: root.date
            month: shown.getMonth()
            year: shown.getFullYear()
            from: root.from
            to: root.to
            onAccepted: picked = date
            onClosed: {
                if (result !== T.Dialog.Accepted || !Corvalite.Calendar.isValid(picked))
                    return
                root.date = picked
                root.accepted(picked)
            }
        }
    }
}
