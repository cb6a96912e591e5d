import QtQuick 2.15
import QtQuick.Layouts 1.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC

ColumnLayout {
    TC.NavigationItemDelegateWithChevron {
        objectName: "getStartedNewShow"
        Layout.fillWidth: true
        text: qsTr("New Show")
        caption: qsTr("Empty show or template")
        onClicked: Actions.Creator.showDialogNewShow()
    }
    TC.NavigationItemDelegateWithChevron {
        objectName: "getStartedOpenShow"
        Layout.fillWidth: true
        text: qsTr("Open Show")
        caption: qsTr("From file on your computer")
        onClicked: Actions.Creator.openShowRequest()
    }
    TC.NavigationItemDelegateWithChevron {
        objectName: "getStartedQuit"
        Layout.fillWidth: true
        text: qsTr("Quit")
        caption: qsTr("Shutdown Tesmir")
        onClicked: Actions.Creator.shutdown()
    }
}
