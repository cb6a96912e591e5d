import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The clock dials: what a press at an angle picks, the hand and the current label; the time
// picker writes the picks back.
TestCase {
    name: "Clock"
    when: windowShown
    visible: true
    width: 800
    height: 600

    C.EuCircularHourPicker { id: euHours }
    C.AmCircularHourPicker { id: amHours; x: 260 }
    C.CircularMinutePicker { id: minutes; x: 520 }

    Component {
        id: timePicker
        C.TimePickerDialog {}
    }

    // Presses the picker at `angle` degrees clockwise from 12 o'clock, `fraction` of the way from
    // its centre to its edge.
    function pressAt(picker, angle, fraction) {
        const radians = angle * Math.PI / 180
        const x = picker.width / 2 * (1 + fraction * Math.sin(radians))
        const y = picker.height / 2 * (1 - fraction * Math.cos(radians))
        mousePress(picker, x, y)
        mouseRelease(picker, x, y)
    }

    // Outer ring near the edge, inner ring near the centre.
    function test_24HourPicks_data() {
        return [
            { tag: "10 degrees outer", angle: 10, ring: 0.9, hour: 12 },
            { tag: "10 degrees inner", angle: 10, ring: 0.4, hour: 0 },
            { tag: "20 degrees outer", angle: 20, ring: 0.9, hour: 1 },
            { tag: "20 degrees inner", angle: 20, ring: 0.4, hour: 13 },
            { tag: "90 degrees outer", angle: 90, ring: 0.9, hour: 3 },
            { tag: "352 degrees inner", angle: 352, ring: 0.4, hour: 0 },
            { tag: "330 degrees inner", angle: 330, ring: 0.4, hour: 23 }
        ]
    }

    function test_24HourPicks(data) {
        let announced = -1
        const take = function(hour) { announced = hour }
        euHours.accepted.connect(take)
        pressAt(euHours, data.angle, data.ring)
        euHours.accepted.disconnect(take)
        compare(announced, data.hour)
        compare(euHours.hour, data.hour)
        compare(euHours.hourAt(euHours.width / 2 + 1, 0), 12)
    }

    function test_24HourHand() {
        euHours.hour = 15
        const hand = euHours.children[0]
        compare(hand.rotation, 90)
        compare(hand.radius, euHours.radius - euHours.labelSize)
        const inner = euHours.children[1].children[1]
        compare(inner.currentIndex, 3)
        euHours.hour = 3
        compare(hand.radius, euHours.radius)
        compare(euHours.children[1].children[0].currentIndex, 3)
        compare(inner.currentIndex, -1)
        verify(!hand.renderDot)
    }

    function test_12HourPicks_data() {
        return [
            { tag: "10 degrees", angle: 10, hour: 12 },
            { tag: "16 degrees", angle: 16, hour: 1 },
            { tag: "180 degrees", angle: 180, hour: 6 },
            { tag: "344 degrees", angle: 344, hour: 11 },
            { tag: "347 degrees", angle: 347, hour: 12 }
        ]
    }

    function test_12HourPicks(data) {
        pressAt(amHours, data.angle, 0.5)
        compare(amHours.hour, data.hour)
        compare(amHours.children[1].currentIndex, data.hour % 12)
    }

    function test_minutePicks_data() {
        return [
            { tag: "3 degrees", angle: 3, minute: 0 },
            { tag: "4 degrees", angle: 4, minute: 1 },
            { tag: "357 degrees", angle: 357, minute: 59 },
            { tag: "358 degrees", angle: 358, minute: 0 },
            { tag: "90 degrees", angle: 90, minute: 15 }
        ]
    }

    function test_minutePicks(data) {
        // The angle of a pointer position, without the rounding of a mouse event's position.
        const radians = data.angle * Math.PI / 180
        const x = minutes.width / 2 * (1 + 0.5 * Math.sin(radians))
        const y = minutes.height / 2 * (1 - 0.5 * Math.cos(radians))
        compare(minutes.minuteAt(x, y), data.minute)
    }

    function test_minuteHandDot() {
        pressAt(minutes, 90, 0.5)
        compare(minutes.minute, 15)
        const hand = minutes.children[0]
        verify(!hand.renderDot)
        compare(minutes.children[1].currentIndex, 3)
        pressAt(minutes, 96, 0.5)
        compare(minutes.minute, 16)
        verify(hand.renderDot)
        compare(hand.rotation, 96)
        compare(minutes.children[1].currentIndex, -1)
    }

    function test_timePickerDialog() {
        const dialog = createTemporaryObject(timePicker, this, { hour: 9, minute: 5 })
        dialog.open()
        tryCompare(dialog, "opened", true)
        const hourButton = dialog.header.children[1].children[0]
        const minuteButton = dialog.header.children[1].children[2]
        compare(hourButton.text, "09")
        compare(minuteButton.text, "05")
        compare(minuteButton.opacity, 0.8)
        const dial = dialog.contentItem.children[1].item
        compare(dial.hour, 9)
        compare(dial.radius, dialog.availableWidth / 2 - dialog.labelSize / 2)
        pressAt(dial, 90, 0.4)
        compare(dialog.hour, 15)
        verify(!dialog.showMinutes)
        mouseClick(minuteButton)
        verify(dialog.showMinutes)
        const minuteDial = dialog.contentItem.children[1].item
        compare(minuteDial.minute, 5)
        pressAt(minuteDial, 180, 0.8)
        compare(dialog.minute, 30)
        compare(minuteButton.text, "30")
        compare(hourButton.opacity, 0.8)
        mouseClick(hourButton)
        verify(!dialog.showMinutes)
        dialog.styleAm = true
        compare(dialog.contentItem.children[1].item.hour, 15)
    }
}
