import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The calendar: range tests, the day grid of a month, the swiped months and the date picker;
// the date and data formats.
TestCase {
    name: "Calendar"
    when: windowShown
    visible: true
    width: 600
    height: 600

    C.CalendarDayGrid { id: grid }
    C.CalendarDayPickerView { id: days; x: 300 }
    C.CalendarView { id: calendar; y: 300; width: 280 }

    SignalSpy { id: accepted; target: grid; signalName: "accepted" }
    SignalSpy { id: moved; target: calendar; signalName: "moved" }

    Component {
        id: datePicker
        C.DatePickerDialog {}
    }

    function cleanup() {
        grid.from = new Date(NaN)
        grid.to = new Date(NaN)
        grid.date = new Date(NaN)
        accepted.clear()
        moved.clear()
    }

    function cell(index) { return grid.children[index] }
    function sameDay(a, b) {
        return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
    }

    function test_dateInRange_data() {
        const none = new Date(NaN)
        const from = new Date(2020, 2, 15)
        const to = new Date(2020, 5, 1)
        return [
            { tag: "no bounds", from: none, to: none, date: new Date(1800, 0, 1), valid: true },
            { tag: "before from", from: from, to: none, date: new Date(2020, 2, 14), valid: false },
            { tag: "on from", from: from, to: none, date: from, valid: true },
            { tag: "after to", from: none, to: to, date: new Date(2020, 5, 2), valid: false },
            { tag: "inside", from: from, to: to, date: new Date(2020, 4, 1), valid: true }
        ]
    }

    function test_dateInRange(data) {
        compare(C.Calendar.isDateValid(data.from, data.to, data.date), data.valid)
    }

    function test_monthInRange() {
        const from = new Date(2020, 2, 15)
        const to = new Date(2020, 5, 1)
        verify(C.Calendar.isMonthYearValid(from, to, C.Calendar.March, 2020))
        verify(C.Calendar.isMonthYearValid(from, to, C.Calendar.June, 2020))
        verify(!C.Calendar.isMonthYearValid(from, to, C.Calendar.February, 2020))
        verify(!C.Calendar.isMonthYearValid(from, to, C.Calendar.July, 2020))
        verify(C.Calendar.isMonthYearValid(new Date(NaN), new Date(NaN), 0, 1000))
        compare(C.Calendar.monthToString(C.Calendar.December), "December")
        compare(C.Calendar.dayToString(C.Calendar.Sunday), "Sunday")
    }

    // First cell, last cell, cell count and how many cells lie before the first of the month.
    function test_dayGrid_data() {
        return [
            { tag: "February 2021, from Monday", year: 2021, month: 1, cells: 35, first: new Date(2021, 1, 1),
                last: new Date(2021, 2, 7), before: 0 },
            { tag: "May 2021, 31 days from Saturday", year: 2021, month: 4, cells: 42,
                first: new Date(2021, 3, 26), last: new Date(2021, 5, 6), before: 5 },
            { tag: "May 2026, from Friday", year: 2026, month: 4, cells: 35, first: new Date(2026, 3, 27),
                last: new Date(2026, 4, 31), before: 4 },
            { tag: "August 2021, 31 days from Sunday", year: 2021, month: 7, cells: 42,
                first: new Date(2021, 6, 26), last: new Date(2021, 8, 5), before: 6 },
            { tag: "January 2021, previous year", year: 2021, month: 0, cells: 35, first: new Date(2020, 11, 28),
                last: new Date(2021, 0, 31), before: 4 }
        ]
    }

    function test_dayGrid(data) {
        grid.year = data.year
        grid.month = data.month
        compare(grid.cellCount, data.cells)
        compare(grid.children.length - 1, data.cells)
        verify(sameDay(cell(0).cellDate, data.first))
        verify(sameDay(cell(data.cells - 1).cellDate, data.last))
        for (let i = 0; i < data.cells; ++i) {
            const inMonth = cell(i).cellDate.getMonth() === data.month
            compare(cell(i).enabled, inMonth, "cell " + i)
            compare(cell(i).text, String(cell(i).cellDate.getDate()))
        }
        compare(cell(data.before).text, "1")
    }

    function test_dayGridRangeAndPick() {
        grid.year = 2020
        grid.month = 2
        grid.from = new Date(2020, 2, 15)
        grid.forceLayout()
        // March 2020 starts on a Sunday: the 1st is cell 6, the 14th cell 19.
        compare(cell(6).text, "1")
        verify(!cell(19).enabled)
        verify(cell(20).enabled)
        mouseClick(cell(19))
        compare(accepted.count, 0)
        mouseClick(cell(25))
        compare(accepted.count, 1)
        verify(sameDay(accepted.signalArguments[0][0], new Date(2020, 2, 20)))
        verify(sameDay(grid.date, new Date(2020, 2, 20)))
        verify(cell(25).checked)
        verify(!cell(24).checked)
    }

    function test_todayIsHighlighted() {
        const today = new Date()
        grid.year = today.getFullYear()
        grid.month = today.getMonth()
        grid.forceLayout()
        const index = grid.firstWeekDay - 2 + today.getDate()
        verify(cell(index).highlighted)
        compare(cell(index).contentItem.color, C.Style.accentColor)
        verify(!cell(index === 10 ? 11 : 10).highlighted)
    }

    function test_dayPickerViewFollowsMonthAndYear() {
        days.month = 6
        days.year = 2022
        tryCompare(days, "currentIndex", (2022 - 1900) * 12 + 6)
        compare(days.count, 200 * 12 + 1)
        compare(days.monthOfIndex(days.currentIndex), 6)
        compare(days.yearOfIndex(days.currentIndex), 2022)
        // A swipe to the next page sets month and year and announces them.
        let movedTo = null
        days.moved.connect(function(month, year) { movedTo = [month, year] })
        days.incrementCurrentIndex()
        compare(movedTo, [7, 2022])
        compare(days.month, 7)
        days.currentIndex = days.currentIndex + 5
        compare(movedTo, [0, 2023])
        compare(days.year, 2023)
    }

    function test_dayPickerViewWarnings() {
        const picker = Qt.createQmlObject("import Corvalite 1.0 as C; C.CalendarDayPickerView {}", this)
        QmlWarnings.expect("Year 1850 and Month 3 not in the interval [" + picker.from + ", " + picker.to + "]. "
            + "Make sure 'month' & 'year' are in between 'from' and 'to'. Or increase 'from' and 'to' to match your needs")
        picker.year = 1850
        picker.month = 3
        tryCompare(picker, "currentIndex", 0)
        const from = new Date(2020, 0, 1)
        const to = new Date(2019, 0, 1)
        QmlWarnings.expect(`Date from ${from} greater than date to ${to}.`)
        picker.from = from
        picker.to = to
        compare(picker.count, 0)
        picker.destroy()
    }

    function test_calendarViewSteps() {
        calendar.month = 11
        calendar.year = 2020
        calendar.nextMonth()
        compare([calendar.month, calendar.year], [0, 2021])
        calendar.previousMonth()
        calendar.previousMonth()
        compare([calendar.month, calendar.year], [10, 2020])
        calendar.month = 0
        calendar.year = 1900
        calendar.previousMonth()
        compare([calendar.month, calendar.year], [0, 1900])
        // The swiped view follows both steps.
        const view = calendar.children[1]
        tryCompare(view, "currentIndex", 0)
        calendar.nextMonth()
        tryCompare(view, "currentIndex", 1)
        compare(moved.count, 0)
    }

    function test_datePickerDialog() {
        const dialog = createTemporaryObject(datePicker, this)
        compare(dialog.to, new Date(2100, 0, 1))
        compare(dialog.from, new Date(1900, 0, 1))
        compare(dialog.header.text, "Pick a Date")
        dialog.date = new Date(2026, 0, 5)
        compare(dialog.header.text, "Mon, Jan 5, 2026")
        dialog.month = 1
        dialog.year = 2021
        dialog.open()
        tryCompare(dialog, "opened", true)
        let picked = null
        dialog.accepted.connect(function(date) { picked = date })
        const calendarView = dialog.contentItem.item
        const view = calendarView.children[1]
        tryCompare(view, "currentIndex", (2021 - 1900) * 12 + 1)
        const page = view.currentItem
        tryVerify(function() { return Math.abs(page.x - view.contentX) < 1 }, 3000, "the page has come to rest")
        const dayGrid = page.children[1]
        // The 10th of February 2021 (the month starts on a Monday).
        mouseClick(dayGrid.children[9])
        verify(picked !== null)
        verify(sameDay(picked, new Date(2021, 1, 10)))
        verify(sameDay(dialog.date, picked))
        compare(dialog.header.text, "Wed, Feb 10, 2021")
        // Ok closes the dialog; the date was announced with the click.
        picked = null
        dialog.accept()
        tryCompare(dialog, "visible", false)
        compare(picked, null)
    }

    function test_datePickerGrids() {
        const dialog = createTemporaryObject(datePicker, this, { month: 5, year: 2000, to: new Date(2000, 8, 30) })
        dialog.open()
        tryCompare(dialog, "opened", true)
        dialog.contentItem.item.yearClicked()
        verify(dialog.yearGridActive)
        const years = dialog.contentItem.item
        compare(years.endYear, 2000)
        compare(years.count, 101)
        years.accepted(1990)
        compare(dialog.year, 1990)
        verify(dialog.calendarViewActive)
        dialog.contentItem.item.monthClicked()
        verify(dialog.monthGridActive)
        QmlWarnings.expect("Select a month in the interval : [" + dialog.from.toString() + " ; " + dialog.to.toString() + "]")
        dialog.year = 2000
        dialog.contentItem.item.accepted(11)
        compare(dialog.month, 5)
        verify(dialog.calendarViewActive)
    }

    function test_msToString_data() {
        return [
            { tag: "minutes", ms: 581293, text: "09:41.293" },
            { tag: "hours", ms: ((1 * 60 + 2) * 60 + 3) * 1000 + 4, text: "1:02:03.004" },
            { tag: "zero", ms: 0, text: "00:00.000" }
        ]
    }

    function test_msToString(data) {
        compare(C.DateFormat.msToString(data.ms), data.text)
    }

    function test_formatBytes_data() {
        return [
            { tag: "1536", count: 1536, text: "1.5 KB" },
            { tag: "581293", count: 581293, text: "567.67 KB" },
            { tag: "1024", count: 1024, text: "1 KB" },
            { tag: "1000", count: 1000, text: "1000 Bytes" },
            { tag: "zero", count: 0, text: "0 Bytes" },
            { tag: "missing", count: undefined, text: "0 Bytes" },
            { tag: "not a number", count: "many", text: "0 Bytes" },
            { tag: "decimals not a number", count: 1536, decimals: "two", text: "0 Bytes" },
            { tag: "no decimals", count: 1536, decimals: 0, text: "2 KB" },
            { tag: "negative decimals", count: 1536, decimals: -3, text: "2 KB" },
            { tag: "3 decimals", count: 1000000, decimals: 3, text: "976.563 KB" },
            { tag: "fraction", count: 0.5, text: "0.5 Bytes" },
            { tag: "largest unit", count: Math.pow(1024, 9), text: "1024 YB" }
        ]
    }

    function test_formatBytes(data) {
        compare(C.DataFormat.formatBytes(data.count, data.decimals), data.text)
    }

    function test_formatBits() {
        compare(C.DataFormat.formatBits(2048), "2 Kb")
        compare(C.DataFormat.formatBits(0), "0 bits")
        compare(C.DataFormat.formatBits(3 * 1024 * 1024), "3 Mb")
    }
}
