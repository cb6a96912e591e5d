import QtQuick 2.15
import Corvalite 1.0 as C

// The local time of day, hh:mm:ss, taken again every second.
C.LabelBody1 {
    property date _currentDate: new Date()

    function _twoDigits(value) { return String(value).padStart(2, "0") }

    text: [_currentDate.getHours(), _currentDate.getMinutes(), _currentDate.getSeconds()].map(_twoDigits).join(":")

    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: parent._currentDate = new Date()
    }
}
