pragma Singleton
import QtQml 2.15

// Month and day names, and whether a date or a month lies in a range whose bounds may each be
// missing (an invalid date).
QtObject {
    enum Month { January, February, March, April, May, June, July, August, September, October, November, December }
    enum Day { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday }

    readonly property var months: [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"),
        qsTr("June"), qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"),
        qsTr("December")]
    readonly property var days: [qsTr("Sunday"), qsTr("Monday"), qsTr("Tuesday"), qsTr("Wednesday"), qsTr("Thursday"),
        qsTr("Friday"), qsTr("Saturday")]

    function isValid(date) {
        return date !== undefined && date !== null && !isNaN(date)
    }

    function isDateValid(from, to, date) {
        return (!isValid(from) || from <= date) && (!isValid(to) || date <= to)
    }

    function isMonthYearValid(from, to, month, year) {
        return (!isValid(to) || new Date(year, month, 1) <= to)
            && (!isValid(from) || from <= new Date(year, month + 1, 0))
    }

    function monthToString(month) { return months[month] }
    function dayToString(day) { return days[day] }
}
