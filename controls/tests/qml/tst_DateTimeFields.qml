import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The masked date and time fields, typed into key by key; their picker buttons.
TestCase {
    name: "DateTimeFields"
    when: windowShown
    visible: true
    width: 600
    height: 500

    Component {
        id: dateField
        C.TextFieldDate {}
    }
    Component {
        id: timeField
        C.TextFieldTimePicker {}
    }
    Component {
        id: datePickerField
        C.TextFieldDatePicker {}
    }

    // The row of trailing buttons of a field.
    function trailingOf(field) {
        for (let i = 0; i < field.children.length; ++i) {
            const child = field.children[i]
            if ("sourceComponent" in child && child.item)
                return child.item
        }
        return null
    }

    function typeInto(field, keys) {
        field.forceActiveFocus()
        const texts = []
        for (const key of keys) {
            keyClick(key)
            texts.push(field.text)
        }
        return texts
    }

    function test_dateTyping_data() {
        return [
            { tag: "5 January 2026", keys: "05012026", texts: ["0_/__/____", "05/__/____", "05/0_/____", "05/01/____",
                "05/01/2___", "05/01/20__", "05/01/202_", "5/1/2026"], cursors: [1, 2, 4, 5, 7, 8, 9, 8],
                date: new Date(2026, 0, 5) },
            { tag: "31 December 1999", keys: "31121999", texts: ["3_/__/____", "31/__/____", "31/1_/____", "31/12/____",
                "31/12/1___", "31/12/19__", "31/12/199_", "31/12/1999"], cursors: [1, 2, 4, 5, 7, 8, 9, 10],
                date: new Date(1999, 11, 31) },
            { tag: "no such day", keys: "31022026", texts: ["3_/__/____", "31/__/____", "31/0_/____", "31/02/____",
                "31/02/2___", "31/02/20__", "31/02/202_", "31/02/2026"], cursors: [1, 2, 4, 5, 7, 8, 9, 10],
                date: null, error: "Invalid Date Format" },
            { tag: "out of range", keys: "01012101", texts: ["0_/__/____", "01/__/____", "01/0_/____", "01/01/____",
                "01/01/2___", "01/01/21__", "01/01/210_", "01/01/2101"], cursors: [1, 2, 4, 5, 7, 8, 9, 10],
                date: null, error: "Date is Out of Bound" }
        ]
    }

    function test_dateTyping(data) {
        const field = createTemporaryObject(dateField, this)
        compare(field.text, "__/__/____")
        compare(field.title, "Date")
        compare(field.implicitWidth, 150)
        const spy = createTemporaryObject(signalSpy, this, { target: field, signalName: "accepted" })
        field.forceActiveFocus()
        field.cursorPosition = 0
        for (let i = 0; i < data.keys.length; ++i) {
            keyClick(data.keys[i])
            compare(field.text, data.texts[i], "after key " + i)
            compare(field.cursorPosition, Math.min(data.cursors[i], field.length), "cursor after key " + i)
        }
        if (data.date) {
            compare(spy.count, 1)
            compare(field.date, data.date)
            compare(spy.signalArguments[0][0], data.date)
            verify(!field.errorState)
        } else {
            compare(spy.count, 0)
            verify(!C.Calendar.isValid(field.date))
            tryVerify(function() { return field.errorState })
            compare(field.errorText, data.error)
        }
    }

    // Texts that only arise after moving the cursor or pasting.
    function test_dateMask_data() {
        return [
            { tag: "three-digit day", groups: ["123"], text: "12/3_/____", cursor: 4 },
            { tag: "one-digit day and month", groups: ["5", "1"], text: "05/1_/____", cursor: 4 },
            { tag: "one-digit day, two-digit month", groups: ["5", "12"], text: "05/12/____", cursor: 6 },
            { tag: "month of three", groups: ["12", "123"], text: "12/12/3___", cursor: 7 },
            { tag: "month of five", groups: ["12", "12345"], text: "12/12/345_", cursor: 9 },
            { tag: "month of six", groups: ["12", "123456"], text: "12/12/____", cursor: 6 },
            { tag: "one-digit month and year", groups: ["12", "1", "20"], text: "12/1/20__", cursor: 7 },
            { tag: "one-digit day, full date", groups: ["5", "1", "2026"], text: "05/1/2026", cursor: 9 },
            { tag: "four groups", groups: ["1", "2", "3", "4"], text: null },
            { tag: "day of four", groups: ["1234"], text: null },
            { tag: "year of five", groups: ["12", "12", "12345"], text: null }
        ]
    }

    function test_dateMask(data) {
        const field = createTemporaryObject(dateField, this)
        const mask = field.masked(data.groups)
        if (data.text === null) {
            compare(mask, null)
            return
        }
        compare(mask, [data.text, data.cursor])
    }

    function test_dateFollowsProperty() {
        const field = createTemporaryObject(dateField, this, { date: new Date(2021, 1, 3) })
        compare(field.text, "3/2/2021")
        field.date = new Date(NaN)
        compare(field.text, "__/__/____")
    }

    function test_timeTyping_data() {
        return [
            { tag: "24 h: 9 3 0", styleAm: false, keys: "930", texts: ["9_:_ _", "93:_ _", "93:0_"], time: null },
            { tag: "24 h: 0 9 3 0", styleAm: false, keys: "0930", texts: ["0_:_ _", "09:_ _", "09:3_", "09:30"],
                time: [9, 30] },
            { tag: "24 h: 2 3 5 9", styleAm: false, keys: "2359", texts: ["2_:_ _", "23:_ _", "23:5_", "23:59"],
                time: [23, 59] },
            { tag: "12 h: 9 refused", styleAm: true, keys: "9", texts: [""], time: null },
            { tag: "12 h: 1 1 4 5", styleAm: true, keys: "1145", texts: ["1_:_ _", "11:_ _", "11:4_", "11:45"],
                time: [11, 45] },
            { tag: "12 h: 0 9 after the mask", styleAm: true, keys: "099", texts: ["0_:_ _", "09:_ _", "09:9_"],
                time: null }
        ]
    }

    function test_timeTyping(data) {
        const field = createTemporaryObject(timeField, this, { styleAm: data.styleAm })
        compare(field.title, "Time")
        compare(field.placeholderText, "_ _ : _ _")
        const spy = createTemporaryObject(signalSpy, this, { target: field, signalName: "hourAccepted" })
        compare(typeInto(field, data.keys), data.texts)
        if (data.time) {
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], data.time[0])
            compare(spy.signalArguments[0][1], data.time[1])
            compare([field.hour, field.minute], data.time)
            compare(field.cursorPosition, 5)
        } else {
            compare(spy.count, 0)
        }
    }

    function test_timeMask_data() {
        return [
            { tag: "nothing", groups: [], text: "_ _:_ _", cursor: 0 },
            { tag: "three-digit hour", groups: ["123"], text: "12:3_", cursor: 4 },
            { tag: "one-digit hour, one-digit minute", groups: ["9", "3"], text: "09:3_", cursor: 4 },
            { tag: "one-digit hour, two-digit minute", groups: ["9", "30"], text: "09:30", cursor: 5 },
            { tag: "long minutes", groups: ["10", "3045"], text: "10:30", cursor: 5 },
            { tag: "hour of four", groups: ["1234"], text: null }
        ]
    }

    function test_timeMask(data) {
        const field = createTemporaryObject(timeField, this)
        const mask = field.masked(data.groups)
        if (data.text === null) {
            compare(mask, null)
            return
        }
        compare(mask, [data.text, data.cursor])
    }

    function test_timeFieldButtons() {
        const field = createTemporaryObject(timeField, this, { hour: 7, minute: 45, am: true })
        const container = trailingOf(field)
        verify(container !== null)
        const amButton = container.itemAt(0)
        const clock = container.itemAt(1)
        compare(amButton.text, "AM")
        compare(clock.textField, field)
        compare([clock.hour, clock.minute, clock.styleAm], [7, 45, true])
        mouseClick(amButton)
        verify(!field.am)
        compare(amButton.text, "PM")
        const spy = createTemporaryObject(signalSpy, this, { target: field, signalName: "hourAccepted" })
        clock.hourAccepted(3, 5, true)
        compare(field.text, "03:05")
        verify(field.am)
        compare(spy.count, 1)
        compare([field.hour, field.minute], [3, 5])
    }

    function test_clockButtonOpensPicker() {
        const field = createTemporaryObject(timeField, this, { hour: 10, minute: 20, styleAm: false })
        const clock = trailingOf(field).itemAt(1)
        const spy = createTemporaryObject(signalSpy, this, { target: field, signalName: "hourAccepted" })
        mouseClick(clock)
        const picker = findChild(clock, "timePickerDialog")
        verify(picker !== null)
        tryCompare(picker, "opened", true)
        compare([picker.hour, picker.minute, picker.styleAm], [10, 20, false])
        picker.hour = 14
        picker.accept()
        compare(spy.count, 1)
        compare(field.text, "14:20")
        tryVerify(function() { return findChild(clock, "timePickerDialog") === null })
    }

    function test_datePickerButton() {
        const field = createTemporaryObject(datePickerField, this, { date: new Date(2024, 6, 14) })
        const button = trailingOf(field).itemAt(0)
        compare(button.icon.source, C.Icons.calendar)
        mouseClick(button)
        const picker = findChild(field, "datePickerDialog")
        verify(picker !== null)
        tryCompare(picker, "opened", true)
        compare([picker.month, picker.year], [6, 2024])
        compare(picker.date, new Date(2024, 6, 14))
        const spy = createTemporaryObject(signalSpy, this, { target: field, signalName: "accepted" })
        picker.accepted(new Date(2024, 6, 20))
        compare(field.date, new Date(2024, 6, 20))
        compare(field.text, "20/7/2024")
        compare(spy.count, 1)
        picker.reject()
        tryVerify(function() { return findChild(field, "datePickerDialog") === null })
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
