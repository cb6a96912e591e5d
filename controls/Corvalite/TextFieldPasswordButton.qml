import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Shows or hides the text of the linked password field.
TextFieldIconButton {
    readonly property bool _textShown: textField !== null && textField.echoMode !== TextInput.Password

    icon.source: _textShown ? Corvalite.Icons.eyeOff : Corvalite.Icons.eye

    onClicked: {
        if (textField)
            textField.echoMode = textField.echoMode !== TextInput.Password ? TextInput.Password : TextInput.Normal
    }
}
