import QtQuick 2.15
import QtQml 2.15
import Corvalite 1.0 as Corvalite

// A month calendar: the navigation bar over the swiped day pages.
Column {
    id: root

    property int month: new Date().getMonth()
    property int year: new Date().getFullYear()
    property date from: new Date(1900, 0, 1)
    property date to: new Date(2100, 0, 1)
    property date date

    signal yearClicked()
    signal monthClicked()
    signal moved(int month, int year)
    signal accepted(date date)

    // Goes to the month (wrapped into its year) when it overlaps the range.
    function goTo(month, year) {
        const target = new Date(year, month, 1)
        if (!Corvalite.Calendar.isMonthYearValid(from, to, target.getMonth(), target.getFullYear()))
            return
        root.month = target.getMonth()
        root.year = target.getFullYear()
    }
    function previousMonth() { goTo(month - 1, year) }
    function nextMonth() { goTo(month + 1, year) }

    CalendarNavigationBar {
        width: root.width
        month: root.month
        year: root.year
        onMonthClicked: root.monthClicked()
        onYearClicked: root.yearClicked()
        onPreviousMonth: root.previousMonth()
        onNextMonth: root.nextMonth()
    }

    CalendarDayPickerView {
        id: days
        width: root.width
        from: root.from
        to: root.to
        onMoved: {
            root.month = month
            root.year = year
            root.moved(month, year)
        }
        onAccepted: {
            root.date = date
            root.accepted(date)
        }

        // The view writes these itself on a swipe: the calendar's values must still reach it.
        Binding { target: days; property: "month"; value: root.month; restoreMode: Binding.RestoreNone }
        Binding { target: days; property: "year"; value: root.year; restoreMode: Binding.RestoreNone }
        Binding { target: days; property: "date"; value: root.date; restoreMode: Binding.RestoreNone }
    }
}
