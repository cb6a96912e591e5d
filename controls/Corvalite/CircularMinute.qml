import QtQuick 2.15

// The minutes of a dial in steps of five, 00 at the top; the current one is drawn bold.
CircularPathLabel {
    property int minute: 0

    model: ["00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"]
    currentIndex: minute % 5 === 0 ? minute / 5 : -1
}
