import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Empties the linked field and text area.
TextFieldIconButton {
    icon.source: Corvalite.Icons.closeCircle

    onClicked: {
        if (textField)
            textField.clear()
        if (textArea)
            textArea.text = ""
    }
}
