import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The days of one month in weeks from Monday, five or six rows; the days before and after the
// month fill the first and last weeks, disabled. A click on a day of the range picks it.
Grid {
    id: root

    property date from
    property date to
    // The picked date.
    property date date
    readonly property date today: new Date()
    property int month: today.getMonth()
    property int year: today.getFullYear()
    // The week day of the first of the month, Monday 1 to Sunday 7, and the number of days.
    readonly property int firstWeekDay: (new Date(year, month, 1).getDay() + 6) % 7 + 1
    readonly property int dayCount: new Date(year, month + 1, 0).getDate()
    readonly property int cellCount: dayCount + firstWeekDay > 36 ? 42 : 35

    signal accepted(date date)

    function dateOf(index) { return new Date(year, month, index + 2 - firstWeekDay) }
    function isInMonth(index) { return index + 1 >= firstWeekDay && index < firstWeekDay + dayCount - 1 }
    function isSameDay(a, b) {
        return Corvalite.Calendar.isValid(a) && Corvalite.Calendar.isValid(b) && a.getFullYear() === b.getFullYear()
            && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
    }

    columns: 7

    Repeater {
        model: root.cellCount

        CalendarDateButton {
            readonly property date cellDate: root.dateOf(index)
            readonly property bool inMonth: root.isInMonth(index)

            width: Corvalite.Style.roundIcon.size
            height: Corvalite.Style.roundIcon.size
            text: cellDate.getDate()
            enabled: inMonth && root.enabled && Corvalite.Calendar.isDateValid(root.from, root.to, cellDate)
            checked: inMonth && root.isSameDay(cellDate, root.date)
            highlighted: inMonth && root.isSameDay(cellDate, root.today)
            onClicked: {
                root.date = cellDate
                root.accepted(cellDate)
            }

            T.ToolTip.visible: hovered && (checked || highlighted)
            T.ToolTip.text: checked ? qsTr("Selected date") : qsTr("Current day")
        }
    }
}
