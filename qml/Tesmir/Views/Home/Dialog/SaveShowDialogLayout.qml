import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Saves the show under a new internal name, over an existing one, or exports it to a file.
ColumnLayout {
    id: root

    property bool backEnabled: false
    readonly property alias showName: nameField.text
    readonly property bool canSave: nameField.nameAccepted
    readonly property bool overwrites: nameField.nameExists

    signal accepted(string name)
    signal exportRequested()
    signal rejected()
    signal quitClicked()

    function reset() {
        nameField.setName("")
        nameField.setName(Stores.Station.showName)
    }

    function focusField() {
        nameField.forceActiveFocus()
    }

    function _save() {
        if (canSave)
            accepted(nameField.text)
    }

    TC.DialogTitleHeader {
        Layout.fillWidth: true
        text: qsTr("Save Show As")
        onQuitClicked: root.quitClicked()
    }
    C.LabelBody2 {
        Layout.fillWidth: true
        Layout.margins: C.Style.largeSpacing
        wrapMode: Text.WordWrap
        text: qsTr("Give us new name for you show.")
    }
    ShowNameField {
        id: nameField
        objectName: "saveShowName"
        Layout.fillWidth: true
        Layout.leftMargin: C.Style.largeSpacing
        Layout.rightMargin: C.Style.largeSpacing
        title: qsTr("Save Show As")
        existingHint: qsTr("Show already exist. Show will be overriden.")
        onAccepted: root._save()
    }
    TC.DialogButtonBox {
        Layout.fillWidth: true

        TC.DialogRejectButton {
            text: root.backEnabled ? qsTr("Back") : qsTr("Cancel")
            onClicked: root.rejected()
        }
        TC.DialogRejectButton {
            objectName: "saveShowExport"
            text: qsTr("Export")
            onClicked: root.exportRequested()
        }
        TC.DialogAcceptButton {
            objectName: "saveShowAccept"
            text: root.overwrites ? qsTr("Overwrite") : qsTr("Save")
            palette.highlight: root.overwrites ? C.Style.colorTheme.errorText : C.Colors.teal
            enabled: root.canSave
            onClicked: root._save()
        }
    }
}
