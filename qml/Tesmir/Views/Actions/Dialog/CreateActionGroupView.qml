import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Names a new action group; the group takes the uid after the largest of its list and is
// selected on every page: one undo step.
ColumnLayout {
    id: root

    readonly property string defaultName: qsTr("New Action Group")
    property alias name: nameField.text

    signal closeRequested()

    spacing: 0

    function reset() {
        nameField.text = defaultName
    }

    function focusName() {
        nameField.forceActiveFocus()
        nameField.selectAll()
    }

    function create() {
        const groups = Stores.Show.actionGroups
        Actions.Creator.createListItem(groups.path, Tesmir.ShowUserController.AfterLargestUid, { name: nameField.text },
            "selectActionGroupOnEveryPage", groups.path)
        closeRequested()
    }

    TC.DialogTitleHeader {
        Layout.fillWidth: true
        text: qsTr("Create Action Group")
        onQuitClicked: root.closeRequested()
    }
    C.LabelBody2 {
        Layout.fillWidth: true
        Layout.margins: C.Style.largeSpacing
        wrapMode: Text.WordWrap
        text: qsTr("Regroup Actions into a group for easy management.")
    }
    C.TextField {
        id: nameField
        objectName: "actionGroupName"
        Layout.fillWidth: true
        Layout.leftMargin: C.Style.largeSpacing
        Layout.rightMargin: C.Style.largeSpacing
        title: qsTr("Name")
        text: root.defaultName
        onAccepted: root.create()
    }
    TC.DialogButtonBox {
        Layout.fillWidth: true

        TC.DialogRejectButton {
            objectName: "cancelButton"
            text: qsTr("Cancel")
            onClicked: root.closeRequested()
        }
        TC.DialogAcceptButton {
            objectName: "createButton"
            text: qsTr("Create")
            onClicked: root.create()
        }
    }
}
