import QtQuick 2.15
import QtQml 2.15
import Corvalite 1.0 as Corvalite

// Picks a date on a month calendar; the month and the year open grids of their own. A picked day
// is announced at once through accepted(date).
PickerDialog {
    id: root

    property int month: new Date().getMonth()
    property int year: new Date().getFullYear()
    property date from: new Date(1900, 0, 1)
    property date to: new Date(2100, 0, 1)
    property date date
    property bool calendarViewActive: true
    property bool monthGridActive: false
    property bool yearGridActive: false

    signal accepted(date date)

    function headerText() {
        if (!Corvalite.Calendar.isValid(date))
            return qsTr("Pick a Date")
        return Corvalite.Calendar.dayToString(date.getDay()).substring(0, 3) + ", "
            + Corvalite.Calendar.monthToString(date.getMonth()).substring(0, 3) + " " + date.getDate() + ", "
            + date.getFullYear()
    }
    function showCalendar() {
        monthGridActive = false
        yearGridActive = false
        calendarViewActive = true
    }
    function intervalText() { return `[${root.from.toString()} ; ${root.to.toString()}]` }

    padding: 0

    header: CalendarDateDisplay {
        width: 500
        text: root.headerText()
    }

    contentItem: Loader {
        clip: true
        sourceComponent: root.calendarViewActive ? calendarPage : root.yearGridActive ? yearPage
            : root.monthGridActive ? monthPage : null
    }

    Component {
        id: calendarPage

        CalendarView {
            id: calendar
            from: root.from
            to: root.to
            onMoved: {
                root.month = month
                root.year = year
            }
            onMonthClicked: {
                root.calendarViewActive = false
                root.monthGridActive = true
            }
            onYearClicked: {
                root.calendarViewActive = false
                root.yearGridActive = true
            }
            onAccepted: {
                root.date = date
                root.accepted(date)
            }

            Binding { target: calendar; property: "month"; value: root.month; restoreMode: Binding.RestoreNone }
            Binding { target: calendar; property: "year"; value: root.year; restoreMode: Binding.RestoreNone }
            Binding { target: calendar; property: "date"; value: root.date; restoreMode: Binding.RestoreNone }
        }
    }

    Component {
        id: yearPage

        CalendarYearPickerView {
            startYear: root.from.getFullYear()
            endYear: root.to.getFullYear()
            year: root.year
            onAccepted: {
                if (Corvalite.Calendar.isMonthYearValid(root.from, root.to, root.month, year))
                    root.year = year
                else
                    console.warn("Select a year in the interval : " + root.intervalText())
                root.showCalendar()
            }
        }
    }

    Component {
        id: monthPage

        CalendarMonthPickerView {
            month: root.month
            onAccepted: {
                if (Corvalite.Calendar.isMonthYearValid(root.from, root.to, month, root.year))
                    root.month = month
                else
                    console.warn("Select a month in the interval : " + root.intervalText())
                root.showCalendar()
            }
        }
    }
}
