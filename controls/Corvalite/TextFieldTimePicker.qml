import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A time typed as hours:minutes into a mask that fills as the operator types, with a clock
// button and, for a 12-hour clock, an AM/PM switch.
TextField {
    id: root

    property int hour: 0
    property int minute: 0
    property bool styleAm: true
    property bool am: true

    signal hourAccepted(int hour, int minute, bool am)

    function twoDigits(value) { return String(value).padStart(2, "0") }
    // The text and cursor the mask makes of the digit groups typed, or null to leave the text.
    function masked(groups) {
        const [h, m] = groups
        switch (groups.length) {
        case 0:
            return ["_ _:_ _", 0]
        case 1:
            if (h.length === 1)
                return [h + "_:_ _", 1]
            if (h.length === 2)
                return [h + ":_ _", 2]
            if (h.length === 3)
                return [h.substring(0, 2) + ":" + h[2] + "_", 4]
            return null
        case 2: {
            if (h.length > 2)
                return null
            const hours = h.length === 1 ? "0" + h : h
            return m.length === 1 ? [hours + ":" + m + "_", 4] : [hours + ":" + m.substring(0, 2), 5]
        }
        default:
            return null
        }
    }
    function take(hour, minute) {
        root.hour = hour
        root.minute = minute
        hourAccepted(hour, minute, am)
    }

    implicitWidth: 150
    title: qsTr("Time")
    placeholderText: "_ _ : _ _"
    errorText: qsTr("Invalid Time Format")
    validator: RegularExpressionValidator {
        regularExpression: root.styleAm ? /(0[1-9]|1[0-2]):[0-5]\d/ : /([01]?\d|2[0-3]):[0-5]\d/
    }

    onTextEdited: {
        const mask = masked(text.match(/\d+/g) || [])
        if (mask) {
            text = mask[0]
            cursorPosition = mask[1]
        }
        if (acceptableInput) {
            const [hours, minutes] = text.split(":").map(Number)
            take(hours, minutes)
        }
    }

    trailingContent: TextFieldButtonContainer {
        FlatButton {
            visible: root.styleAm
            width: visible ? implicitWidth : 0
            text: root.am ? qsTr("AM") : qsTr("PM")
            onClicked: root.am = !root.am
        }

        TextFieldClockButton {
            hour: root.hour
            minute: root.minute
            styleAm: root.styleAm
            am: root.am
            onHourAccepted: {
                root.text = root.twoDigits(hour) + ":" + root.twoDigits(minute)
                if (root.styleAm)
                    root.am = am
                root.take(hour, minute)
            }
        }
    }
}
