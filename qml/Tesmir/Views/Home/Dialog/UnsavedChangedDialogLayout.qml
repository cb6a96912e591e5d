import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// Asks whether to save the open show before the pending operation replaces or ends it.
ColumnLayout {
    id: root

    // One of "newShow", "openShow", "closeShow", "shutdown".
    property string state
    property string showName
    property string showCaption
    property bool backEnabled: true

    signal saveClicked()
    signal discardClicked()
    signal rejected()
    signal quitClicked()

    readonly property string _operation: ({
        newShow: qsTr("creating a new show"),
        openShow: qsTr("opening show"),
        closeShow: qsTr("closing show"),
        shutdown: qsTr("shuting down tesmir")
    })[state] || "Unknown"

    TC.DialogTitleHeader {
        Layout.fillWidth: true
        text: qsTr("Unsaved changes")
        onQuitClicked: root.quitClicked()
    }
    C.LabelBody2 {
        objectName: "unsavedText"
        Layout.fillWidth: true
        Layout.margins: C.Style.largeSpacing
        wrapMode: Text.WordWrap
        text: qsTr("There are some unsaved changes.\nDo you want to save them before %1?").arg(root._operation)
    }
    TC.IconLabelWithCaption {
        Layout.fillWidth: true
        Layout.leftMargin: C.Style.largeSpacing
        Layout.rightMargin: C.Style.largeSpacing
        icon.source: C.Icons.fileOutline
        text: root.showName
        caption: root.showCaption
        maximumLineCount: 3
    }
    TC.DialogButtonBox {
        Layout.fillWidth: true

        TC.DialogRejectButton {
            text: root.backEnabled ? qsTr("Back") : qsTr("Cancel")
            onClicked: root.rejected()
        }
        TC.DialogDangerButton {
            objectName: "unsavedDiscard"
            text: qsTr("Discard")
            icon.source: C.Icons.trashCanOutline
            onClicked: root.discardClicked()
        }
        TC.DialogAcceptButton {
            objectName: "unsavedSave"
            text: qsTr("Save")
            icon.source: C.Icons.contentSave
            onClicked: root.saveClicked()
        }
    }
}
