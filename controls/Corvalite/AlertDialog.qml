import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A modal dialog with a message.
ModalDialog {
    id: control

    property string text

    contentItem: Label {
        text: control.text
        font: control.font
        color: Corvalite.Style.secondaryTextColor()
        wrapMode: Text.Wrap
    }
}
