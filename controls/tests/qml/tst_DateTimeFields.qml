import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The masked date and time fields, typed into key by key; their picker buttons, whose pickers
// open through the dialog service.
TestCase {
    name: "DateTimeFields"
    when: windowShown
    visible: true
    width: 600
    height: 500

    C.DialogLoader {
        id: loader
        anchors.fill: parent
    }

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
        for (const component of [dateField, datePickerField])
            typeDate(createTemporaryObject(component, this), data)
    }

    function typeDate(field, data) {
        compare(field.text, "__/__/____")
        compare(field.title, "Date")
        compare(field.implicitWidth, 150)
        const spy = createTemporaryObject(signalSpy, this, { target: field, signalName: "accepted" })
        field.forceActiveFocus()
        field.cursorPosition = 0
        for (let i = 0; i < data.keys.length; ++i) {
            keyClick(data.keys[i])
            compare(field.text, data.texts[i], field + ": after key " + i)
            compare(field.cursorPosition, Math.min(data.cursors[i], field.length), field + ": cursor after key " + i)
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

    // A picker that has opened through the service.
    function shownPicker(name) {
        tryVerify(function() { return loader.dialog !== null && loader.dialog.opened }, 10000, "a picker shows")
        compare(loader.dialog.objectName, name)
        return loader.dialog
    }

    function waitIdle() {
        tryVerify(function() { return loader.dialog === null && loader.pendingCount === 0 }, 10000, "the picker is gone")
    }

    function clickButton(dialog, button) {
        mouseClick(dialog.standardButton(button))
    }

    // A day cell of the month a date picker shows, counted from the grid's first cell.
    function dayCell(picker, index) {
        const view = picker.contentItem.item.children[1]
        tryVerify(function() {
            const page = view.currentItem
            return page !== null && page.month === picker.month && page.year === picker.year
                && Math.abs(page.x - view.contentX) < 1
        }, 10000, "the picker's month has come to rest in view")
        return view.currentItem.children[1].children[index]
    }

    function initTestCase() {
        C.DialogManager.dialogLoader = loader
    }

    function cleanupTestCase() {
        C.DialogManager.dialogLoader = null
    }

    function cleanup() {
        C.DialogManager.close()
        waitIdle()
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

    function test_clockPicker_data() {
        return [
            { tag: "Ok", button: T.Dialog.Ok, text: "14:20", signals: [[14, 20, true]], time: [14, 20] },
            { tag: "Cancel", button: T.Dialog.Cancel, text: "10:20", signals: [], time: [10, 20] }
        ]
    }

    function test_clockPicker(data) {
        const field = createTemporaryObject(timeField, this, { hour: 10, minute: 20, styleAm: false, text: "10:20" })
        const clock = trailingOf(field).itemAt(1)
        const spy = createTemporaryObject(signalSpy, this, { target: field, signalName: "hourAccepted" })
        mouseClick(clock)
        const picker = shownPicker("timePickerDialog")
        verify(findChild(field, "timePickerDialog") === null, "the service holds the picker, not the field")
        compare([picker.hour, picker.minute, picker.styleAm], [10, 20, false])
        picker.hour = 14
        clickButton(picker, data.button)
        waitIdle()
        compare(field.text, data.text)
        compare(spy.signalArguments.map(function(args) { return Array.from(args) }), data.signals)
        compare([field.hour, field.minute], data.time)
    }

    function test_datePicker_data() {
        return [
            { tag: "Ok", button: T.Dialog.Ok, date: new Date(2024, 6, 20), text: "20/7/2024", signals: 1 },
            { tag: "Cancel", button: T.Dialog.Cancel, date: new Date(2024, 6, 14), text: "14/7/2024", signals: 0 },
            { tag: "Escape", key: Qt.Key_Escape, date: new Date(2024, 6, 14), text: "14/7/2024", signals: 0 }
        ]
    }

    function test_datePicker(data) {
        const field = createTemporaryObject(datePickerField, this, { date: new Date(2024, 6, 14) })
        const button = trailingOf(field).itemAt(0)
        compare(button.icon.source, C.Icons.calendar)
        const spy = createTemporaryObject(signalSpy, this, { target: field, signalName: "accepted" })
        mouseClick(button)
        const picker = shownPicker("datePickerDialog")
        verify(findChild(field, "datePickerDialog") === null, "the service holds the picker, not the field")
        compare([picker.month, picker.year], [6, 2024])
        compare(picker.date, new Date(2024, 6, 14))
        compare([picker.from, picker.to], [field.from, field.to])
        // July 2024 starts on a Monday: the 20th is the grid's cell 19.
        mouseClick(dayCell(picker, 19))
        compare(picker.date, new Date(2024, 6, 20))
        compare(field.date, new Date(2024, 6, 14), "the field waits for Ok")
        if (data.key)
            keyClick(data.key)
        else
            clickButton(picker, data.button)
        waitIdle()
        compare(field.date, data.date)
        compare(field.text, data.text)
        compare(spy.count, data.signals)
        if (data.signals > 0)
            compare(spy.signalArguments[0][0], data.date)
    }

    function test_datePickerWithoutDate() {
        const field = createTemporaryObject(datePickerField, this, { from: new Date(2000, 0, 1) })
        mouseClick(trailingOf(field).itemAt(0))
        const picker = shownPicker("datePickerDialog")
        const today = new Date()
        compare([picker.month, picker.year], [today.getMonth(), today.getFullYear()])
        verify(!C.Calendar.isValid(picker.date))
        compare(picker.from, new Date(2000, 0, 1))
        clickButton(picker, T.Dialog.Ok)
        waitIdle()
        verify(!C.Calendar.isValid(field.date), "Ok without a day picked leaves the field empty")
        compare(field.text, "__/__/____")
    }

    function test_pickerGoesWithItsField_data() {
        return [
            { tag: "date", component: datePickerField, button: 0, picker: "datePickerDialog" },
            { tag: "time", component: timeField, button: 1, picker: "timePickerDialog" }
        ]
    }

    function test_pickerGoesWithItsField(data) {
        const field = data.component.createObject(this)
        mouseClick(trailingOf(field).itemAt(data.button))
        shownPicker(data.picker)
        field.destroy()
        waitIdle()
        const next = createTemporaryObject(data.component, this)
        mouseClick(trailingOf(next).itemAt(data.button))
        shownPicker(data.picker)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
