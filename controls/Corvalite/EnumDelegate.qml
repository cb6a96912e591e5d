import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A list row that picks one value of a list in a radio dialog.
ItemDelegate {
    id: control

    property alias model: dialog.model
    property alias delegate: dialog.delegate
    property alias currentIndex: dialog.currentIndex
    property alias value: dialog.currentIndex
    property alias title: dialog.title

    signal accepted(int value)
    signal rejected()

    onClicked: dialog.open()

    RadioDialog {
        id: dialog
        onAccepted: control.accepted(currentIndex)
        onRejected: control.rejected()
    }
}
