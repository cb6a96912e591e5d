import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A date typed as day/month/year into a mask that fills as the operator types. A complete date
// in the range becomes `date` and is announced.
TextField {
    id: root

    property date date
    property date from: new Date(1900, 0, 1)
    property date to: new Date(2100, 0, 1)
    // The date the text names: invalid while it names none (a 31 February names none either).
    readonly property date typedDate: acceptableInput ? dateOf(text) : new Date(NaN)
    readonly property bool dateOutOfBound: Corvalite.Calendar.isValid(typedDate)
        && !Corvalite.Calendar.isDateValid(from, to, typedDate)

    signal accepted(date date)

    function dateOf(text) {
        const [day, month, year] = text.split("/").map(Number)
        const date = new Date(year, month - 1, day)
        return date.getDate() === day && date.getMonth() === month - 1 ? date : new Date(NaN)
    }
    function displayText() {
        return Corvalite.Calendar.isValid(date) ? `${date.getDate()}/${date.getMonth() + 1}/${date.getFullYear()}`
            : "__/__/____"
    }
    // The text and cursor the mask makes of the digit groups typed, or null to leave the text.
    function masked(groups) {
        const [d, m, y] = groups
        const day = d !== undefined && d.length === 1 && m !== undefined ? "0" + d : d
        switch (groups.length) {
        case 0:
            return ["__/__/____", 0]
        case 1:
            if (d.length === 1)
                return [d + "_/__/____", 1]
            if (d.length === 2)
                return [d + "/__/____", 2]
            if (d.length === 3)
                return [d.substring(0, 2) + "/" + d[2] + "_/____", 4]
            return null
        case 2:
            if (d.length > 2)
                return null
            if (m.length === 1)
                return [day + "/" + m + "_/____", 4]
            if (m.length === 2)
                return [day + "/" + m + "/____", d.length === 1 ? 6 : 5]
            if (m.length <= 5)
                return [d + "/" + m.substring(0, 2) + "/" + (m.substring(2) + "___").substring(0, 4), d.length + m.length + 2]
            return [d + "/" + m.substring(0, 2) + "/____", d.length + 4]
        case 3:
            if (d.length > 2 || m.length > 2 || y.length > 4)
                return null
            return [day + "/" + m + "/" + (y + "___").substring(0, 4), day.length + m.length + y.length + 2]
        default:
            return null
        }
    }

    implicitWidth: 150
    title: qsTr("Date")
    cursorVisible: true
    validator: RegularExpressionValidator { regularExpression: /(0?[1-9]|[12]\d|3[01])\/(0?[1-9]|1[0-2])\/\d{4}/ }
    error: !acceptableInput || !Corvalite.Calendar.isValid(typedDate) || dateOutOfBound
    errorText: dateOutOfBound ? qsTr("Date is Out of Bound") : qsTr("Invalid Date Format")

    Component.onCompleted: text = displayText()
    onDateChanged: text = displayText()

    onTextEdited: {
        const mask = masked(text.match(/\d+/g) || [])
        if (mask) {
            text = mask[0]
            cursorPosition = mask[1]
        }
        if (!Corvalite.Calendar.isValid(typedDate) || dateOutOfBound)
            return
        date = typedDate
        text = displayText()
        accepted(date)
    }
}
