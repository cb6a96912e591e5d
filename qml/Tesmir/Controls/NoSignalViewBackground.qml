import QtQuick 2.15

// Colour bars, as a video signal generator shows them.
Item {
    implicitWidth: 500
    implicitHeight: 300

    Row {
        anchors.fill: parent

        Repeater {
            model: ["#f44336", "#FF9800", "#4CAF50", "#2196F3", "#AB47BC", "#607D8B"]

            Rectangle {
                width: parent.width / 6
                height: parent.height
                color: modelData
            }
        }
    }
}
