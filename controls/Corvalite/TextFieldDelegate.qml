import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A list row that edits a value in a text-field dialog.
ItemDelegate {
    id: control

    property alias value: dialog.text
    property alias textTitle: dialog.textTitle
    property alias title: dialog.title
    property alias prefixText: dialog.prefixText
    property alias suffixText: dialog.suffixText
    property alias errorText: dialog.errorText
    readonly property alias errorState: dialog.errorState
    readonly property alias error: dialog.error
    property alias placeholderText: dialog.placeholderText
    property alias helperText: dialog.helperText
    property alias validator: dialog.validator
    readonly property alias acceptableInput: dialog.acceptableInput
    property alias echoMode: dialog.echoMode
    property alias inputMethodHints: dialog.inputMethodHints
    property alias maximumLength: dialog.maximumLength
    property alias maximumLengthCount: dialog.maximumLengthCount
    readonly property alias length: dialog.length
    property alias leadingIconSource: dialog.leadingIconSource
    property alias trailingContent: dialog.trailingContent
    property alias leadingIconInline: dialog.leadingIconInline
    property alias leadingIconVisible: dialog.leadingIconVisible
    property alias leadingIconErrorAnimation: dialog.leadingIconErrorAnimation
    property alias trailingInline: dialog.trailingInline
    property alias selectAllText: dialog.selectAllText

    signal accepted(string value)
    signal rejected()

    onClicked: dialog.open()

    TextFieldDialog {
        id: dialog
        onAccepted: control.accepted(text)
        onRejected: control.rejected()
    }
}
