import QtQuick 2.15

// The twelve hours of a 12-hour dial, 12 at the top; the current hour is drawn bold.
CircularPathLabel {
    property int hour: 12

    model: ["12", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"]
    currentIndex: hour === 12 ? 0 : hour >= 1 && hour <= 11 ? hour : -1
}
