import QtQuick 2.15
import QtQuick.Layouts 1.15
import Tesmir.Controls 1.0 as TC
import Tesmir.Views.Home 1.0 as Home

// A recent show, or "Import" for a file elsewhere (an empty path).
ColumnLayout {
    id: root

    property bool backEnabled: false

    signal chosen(string path)
    signal rejected()
    signal quitClicked()

    function reset() {
        recent.reset()
    }

    TC.DialogTitleHeader {
        Layout.fillWidth: true
        text: qsTr("Open Show")
        onQuitClicked: root.quitClicked()
    }
    TC.InnerCard {
        Layout.fillWidth: true
        Layout.preferredHeight: 400

        Home.OpenRecentView {
            id: recent
            objectName: "openDialogRecentView"
            anchors.fill: parent
            onOpenShow: path => root.chosen(path)
        }
        Home.NoShowFound {
            anchors.centerIn: parent
            visible: recent.count === 0
        }
    }
    TC.DialogButtonBox {
        Layout.fillWidth: true

        TC.DialogRejectButton {
            text: root.backEnabled ? qsTr("Back") : qsTr("Cancel")
            onClicked: root.rejected()
        }
        TC.DialogAcceptButton {
            objectName: "openShowImport"
            text: qsTr("Import")
            onClicked: root.chosen("")
        }
    }
}
