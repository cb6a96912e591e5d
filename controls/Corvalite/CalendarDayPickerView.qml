import QtQuick 2.15
import QtQml 2.15
import Corvalite 1.0 as Corvalite

// The months from `from` to `to`, one page each, swiped sideways. The page shown follows `month`
// and `year`, and a swipe sets them.
ListView {
    id: root

    readonly property date today: new Date()
    property date currentDate
    property date date: currentDate
    property date from: new Date(1900, 0, 1)
    property date to: new Date(2100, 0, 1)
    property int month: today.getMonth()
    property int year: today.getFullYear()
    // The view picks its first page itself while it is built: that is no swipe.
    property bool _built: false

    signal accepted(date date)
    signal moved(int month, int year)

    function monthCount() {
        const months = (to.getFullYear() - from.getFullYear()) * 12 + to.getMonth() + 1 - from.getMonth()
        if (months > 0)
            return months
        console.warn(`Date from ${from} greater than date to ${to}.`)
        return 0
    }
    function monthOfIndex(index) { return (index % 12 + from.getMonth()) % 12 }
    function yearOfIndex(index) { return from.getFullYear() + Math.floor((index + from.getMonth()) / 12) }
    function indexOf(month, year) {
        if (!Corvalite.Calendar.isMonthYearValid(from, to, month, year)) {
            console.warn(`Year ${year} and Month ${month} not in the interval [${from}, ${to}]. `
                + "Make sure 'month' & 'year' are in between 'from' and 'to'. Or increase 'from' and 'to' to match your needs")
            return 0
        }
        return (year - from.getFullYear()) * 12 + month - from.getMonth()
    }

    implicitWidth: 280
    implicitHeight: 280
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    spacing: 16
    clip: true
    highlightMoveDuration: 5
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: 0
    preferredHighlightEnd: width
    model: monthCount()

    // The page follows month and year once both have their new values, so that moving from one
    // year's end to the next never shows (nor warns about) a month in between.
    function showMonth() {
        if (count > 0)
            currentIndex = indexOf(month, year)
    }

    Component.onCompleted: {
        showMonth()
        _built = true
        Qt.callLater(_placeCurrentPage)
    }
    // Built inside an asynchronous load (as the dialog service builds its dialogs), the view makes
    // its pages later and, once sized, shows the first month whatever the current index: the
    // current page is placed again when the view is complete and has its width.
    onWidthChanged: Qt.callLater(_placeCurrentPage)
    function _placeCurrentPage() {
        if (!_built || currentItem !== null || currentIndex < 0 || width <= 0)
            return
        const index = currentIndex
        currentIndex = -1
        currentIndex = index
    }
    onMonthChanged: Qt.callLater(showMonth)
    onYearChanged: Qt.callLater(showMonth)
    onCountChanged: Qt.callLater(showMonth)

    onCurrentIndexChanged: {
        if (!_built || currentIndex < 0 || currentIndex >= count)
            return
        const month = monthOfIndex(currentIndex)
        const year = yearOfIndex(currentIndex)
        if (month === root.month && year === root.year)
            return
        root.month = month
        root.year = year
        moved(month, year)
    }

    delegate: CalendarDayPicker {
        id: page
        width: root.width
        height: root.height
        month: root.monthOfIndex(index)
        year: root.yearOfIndex(index)
        from: root.from
        to: root.to
        // A pick writes the page's date: the view's date must still reach it afterwards.
        Binding { target: page; property: "date"; value: root.date; restoreMode: Binding.RestoreNone }
        onAccepted: {
            root.currentDate = date
            root.accepted(date)
        }
    }
}
