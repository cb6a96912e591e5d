import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC

ColumnLayout {
    id: root

    property bool backEnabled: true

    signal shutdownClicked()
    signal rejected()
    signal quitClicked()

    TC.DialogTitleHeader {
        Layout.fillWidth: true
        text: qsTr("Shutdown Tesmir")
        onQuitClicked: root.quitClicked()
    }
    RowLayout {
        Layout.margins: C.Style.largeSpacing
        spacing: C.Style.largeSpacing

        Image {
            source: Tesmir.Images.quitShow
            sourceSize.width: C.Style.mediumIcon
            sourceSize.height: C.Style.mediumIcon
        }
        C.LabelBody2 {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Do you really want to shutdown Tesmir ?")
        }
    }
    TC.DialogButtonBox {
        Layout.fillWidth: true

        TC.DialogRejectButton {
            text: root.backEnabled ? qsTr("Back") : qsTr("Cancel")
            onClicked: root.rejected()
        }
        TC.DialogAcceptButton {
            objectName: "shutdownAccept"
            text: qsTr("Shutdown")
            palette.highlight: C.Style.colorTheme.errorText
            onClicked: root.shutdownClicked()
        }
    }
}
