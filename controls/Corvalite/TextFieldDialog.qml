import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A modal dialog around one text field; Return in the field accepts it when the input is
// acceptable.
ModalDialog {
    id: control

    property bool selectAllText: false
    property alias textTitle: field.title
    property alias prefixText: field.prefixText
    property alias suffixText: field.suffixText
    property alias errorText: field.errorText
    readonly property alias errorState: field.errorState
    readonly property alias error: field.error
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    property alias helperText: field.helperText
    property alias validator: field.validator
    readonly property alias acceptableInput: field.acceptableInput
    property alias echoMode: field.echoMode
    property alias inputMethodHints: field.inputMethodHints
    property alias maximumLength: field.maximumLength
    property alias maximumLengthCount: field.maximumLengthCount
    readonly property alias length: field.length
    property alias leadingIconSource: field.leadingIconSource
    property alias trailingContent: field.trailingContent
    property alias leadingIconInline: field.leadingIconInline
    property alias leadingIconVisible: field.leadingIconVisible
    property alias leadingIconErrorAnimation: field.leadingIconErrorAnimation
    property alias trailingInline: field.trailingInline

    standardButtons: T.Dialog.Ok | T.Dialog.Cancel

    onOpened: {
        if (selectAllText)
            field.selectAll()
    }

    contentItem: TextField {
        id: field
        focus: true
        onAccepted: control.accept()
    }
}
