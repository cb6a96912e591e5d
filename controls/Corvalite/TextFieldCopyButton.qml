import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Copies the whole text of the linked field to the clipboard, leaving nothing selected.
TextFieldIconButton {
    icon.source: Corvalite.Icons.contentCopy

    onClicked: {
        if (!textField)
            return
        if (textField.text !== "")
            textField.selectAll()
        textField.copy()
        textField.deselect()
    }
}
