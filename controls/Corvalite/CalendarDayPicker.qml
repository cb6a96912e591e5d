import QtQuick 2.15

// The week-day row over the day grid of one month.
Column {
    id: root

    property alias date: grid.date
    property alias today: grid.today
    property alias month: grid.month
    property alias year: grid.year
    property alias from: grid.from
    property alias to: grid.to

    signal accepted(date date)

    CalendarWeekDayRow {}

    CalendarDayGrid {
        id: grid
        onAccepted: root.accepted(date)
    }
}
