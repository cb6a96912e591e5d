import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Names the show to create; "Create" only for a free name the station accepts.
ColumnLayout {
    id: root

    property bool backEnabled: false
    readonly property alias showName: nameField.text
    readonly property bool canCreate: nameField.nameAccepted && !nameField.nameExists

    signal accepted(string name)
    signal rejected()
    signal quitClicked()

    function reset() {
        nameField.setName(qsTr("New Show ") + Stores.Station.defaultShowName())
    }

    function focusField() {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }

    function _create() {
        if (canCreate)
            accepted(nameField.text)
    }

    TC.DialogTitleHeader {
        Layout.fillWidth: true
        text: qsTr("Create New Show")
        onQuitClicked: root.quitClicked()
    }
    C.LabelBody2 {
        Layout.fillWidth: true
        Layout.margins: C.Style.largeSpacing
        wrapMode: Text.WordWrap
        text: qsTr("Let’s enter a show name to help you identify your show.")
    }
    ShowNameField {
        id: nameField
        objectName: "newShowName"
        Layout.fillWidth: true
        Layout.leftMargin: C.Style.largeSpacing
        Layout.rightMargin: C.Style.largeSpacing
        title: qsTr("Show Name")
        existingHint: qsTr("Show already exist. Please give unique name to your show.")
        onAccepted: root._create()
    }
    TC.DialogButtonBox {
        Layout.fillWidth: true

        TC.DialogRejectButton {
            objectName: "newShowCancel"
            text: root.backEnabled ? qsTr("Back") : qsTr("Cancel")
            onClicked: root.rejected()
        }
        TC.DialogAcceptButton {
            objectName: "newShowCreate"
            text: qsTr("Create")
            enabled: root.canCreate
            onClicked: root._create()
        }
    }
}
