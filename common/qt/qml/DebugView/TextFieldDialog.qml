import QtQuick 2.15
import QtQuick.Controls 2.15

// The one-line text dialog of the debug panels (DebugDialogs.openTextField). Yes hands the text
// and whether the validator and length limit accept it to `acceptedCallback`.
Dialog {
    id: root

    property string textTitle
    property string text
    property string helperText
    property string errorText
    property var validator: null
    property int inputMethodHints: Qt.ImhNone
    property int maximumLengthCount: 32767
    property bool selectAllText: false
    property var acceptedCallback: null
    readonly property alias field: field

    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    standardButtons: Dialog.Cancel | Dialog.Yes

    contentItem: Column {
        spacing: 4

        Caption {
            text: root.textTitle
            visible: text !== ""
        }

        TextField {
            id: field
            width: Math.max(implicitWidth, 240)
            text: root.text
            validator: root.validator
            inputMethodHints: root.inputMethodHints
            maximumLength: root.maximumLengthCount
            selectByMouse: true
            focus: true
            onAccepted: root.accept()
            Component.onCompleted: {
                if (root.selectAllText)
                    selectAll()
            }
        }

        Caption {
            readonly property bool refused: field.text !== "" && !field.acceptableInput && root.errorText !== ""
            text: refused ? root.errorText : root.helperText
            color: refused ? "#f44336" : palette.text
            visible: text !== ""
        }
    }

    onAccepted: {
        if (acceptedCallback)
            acceptedCallback(field.text, field.acceptableInput)
    }
    onClosed: destroy()
}
