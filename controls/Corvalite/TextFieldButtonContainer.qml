import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The row of a field's trailing buttons; it hands its field, area and combo box to each of them.
T.Container {
    id: control

    property Item textField
    property Item textArea
    property Item comboBox

    function passLinks() {
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            for (const link of ["textField", "textArea", "comboBox"]) {
                if (item[link] !== undefined)
                    item[link] = control[link]
            }
        }
    }

    implicitWidth: contentItem.contentWidth
    implicitHeight: contentItem.contentHeight

    onTextFieldChanged: passLinks()
    onTextAreaChanged: passLinks()
    onComboBoxChanged: passLinks()
    onCountChanged: passLinks()

    contentItem: ListView {
        model: control.contentModel
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        implicitWidth: contentWidth
        implicitHeight: contentHeight
    }
}
