import QtQuick 2.15
import QtQuick.Controls 2.15

// A dialog offering one choice among texts (DebugDialogs.openChoice). Yes hands the chosen index,
// -1 for none, to `acceptedCallback`.
Dialog {
    id: root

    property var model: []
    property int currentIndex: -1
    property var acceptedCallback: null

    anchors.centerIn: Overlay.overlay
    // Fixed: a width that follows the choices loops through the title's (Qt 5.15).
    contentWidth: 240
    modal: true
    standardButtons: Dialog.Cancel | Dialog.Yes

    contentItem: Column {
        Repeater {
            model: root.model

            // As wide as the dialog: the program's style sizes an unsized radio button in a loop.
            RadioButton {
                width: root.availableWidth
                text: modelData
                checked: index === root.currentIndex
                onClicked: root.currentIndex = index
            }
        }
    }

    onAccepted: {
        if (acceptedCallback)
            acceptedCallback(currentIndex)
    }
    onClosed: destroy()
}
