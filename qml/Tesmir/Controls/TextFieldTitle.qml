import QtQuick 2.15
import QtQml 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// The floating title of a text field: inside the empty field in the field's font, raised above
// the text in the caption size otherwise.
C.Label {
    id: title

    property T.TextField textField
    property bool error: false
    readonly property bool _moving: raise.running
    readonly property bool isPlaceholder: textField !== null && textField.text === "" && textField.preeditText === ""
        && !textField.activeFocus && textField.placeholderText === ""

    text: qsTr("Title")
    font: textField ? textField.font : C.Style.textTheme.body1
    elide: Text.ElideRight
    x: textField ? textField.leftPadding : 0
    width: textField ? textField.width - textField.leftPadding - textField.rightPadding : implicitWidth
    y: !textField ? 0 : isPlaceholder
        ? textField.topInset + Math.floor((textField.height - textField.topInset - textField.bottomInset - height) / 2)
        : textField.topPadding - height
    color: !textField || !textField.enabled ? C.Style.colorTheme.disabledText
        : error ? C.Style.colorTheme.errorText
        : textField.activeFocus ? textField.palette.highlight
        : C.Style.colorTheme.secondaryText

    // The size jumps: an animation on it would race the restore of this binding when the field
    // empties and fills again within one turn, and leave the raised title large.
    Binding {
        target: title
        property: "font.pixelSize"
        value: C.Style.textTheme.caption.pixelSize
        when: !title.isPlaceholder
        restoreMode: Binding.RestoreBindingOrValue
    }

    Behavior on y { NumberAnimation { id: raise; duration: 60; easing.type: Easing.OutSine } }
}
