import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A row of trailing items for a text input; the links it is given pass on to every item that
// has a link of the same name.
T.Container {
    id: control

    property T.TextField textField: null
    property Corvalite.TextArea textArea: null
    property T.ComboBox comboBox: null

    implicitWidth: contentItem.contentWidth
    implicitHeight: contentItem.implicitHeight
    width: contentItem.contentWidth

    onTextFieldChanged: _passLinks()
    onTextAreaChanged: _passLinks()
    onComboBoxChanged: _passLinks()
    Component.onCompleted: _passLinks()

    function _passLinks() {
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            for (const name of ["textField", "textArea", "comboBox"]) {
                if (typeof item[name] === "object")
                    item[name] = control[name]
            }
        }
    }

    contentItem: ListView {
        implicitHeight: {
            let tallest = 0
            for (let i = 0; i < control.count; ++i)
                tallest = Math.max(tallest, control.itemAt(i).implicitHeight)
            return tallest
        }
        model: control.contentModel
        currentIndex: control.currentIndex
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
    }
}
