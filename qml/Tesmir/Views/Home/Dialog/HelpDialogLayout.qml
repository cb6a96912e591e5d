import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Help, community and licence: each item dispatches its action and then asks to be closed.
ColumnLayout {
    id: root

    property bool backEnabled: false

    signal done()
    signal rejected()
    signal quitClicked()

    implicitWidth: 300

    function _openLink(link) {
        if (!Qt.openUrlExternally(link))
            console.warn("Failed to open link: " + link)
    }

    TC.DialogTitleHeader {
        Layout.fillWidth: true
        text: qsTr("Help")
        onQuitClicked: root.quitClicked()
    }
    TC.NavigationItemDelegate {
        objectName: "helpOnline"
        Layout.fillWidth: true
        implicitWidth: 300
        text: qsTr("Online Help")
        caption: qsTr("Open manual in internet page")
        onClicked: {
            Actions.Creator.openOnlineHelp()
            root.done()
        }
    }
    TC.NavigationItemDelegate {
        Layout.fillWidth: true
        implicitWidth: 300
        text: qsTr("Join Discord community")
        caption: qsTr("Great place to ask for help, and share")
        onClicked: {
            Actions.Creator.joinDiscordCommunity()
            root.done()
        }
    }
    TC.NavigationItemDelegate {
        Layout.fillWidth: true
        implicitWidth: 300
        text: qsTr("Join Facebook group")
        caption: qsTr("Share your experience, get technical support and follow the news of Tesmir")
        onClicked: {
            Actions.Creator.joinFacebookGroup()
            root.done()
        }
    }
    C.LabelBody2 {
        Layout.fillWidth: true
        Layout.leftMargin: C.Style.largeSpacing
        Layout.rightMargin: C.Style.largeSpacing
        text: qsTr("Tesmir: %1 %2").arg(Tesmir.Application.version).arg(Tesmir.Application.sha)
    }
    C.LabelCaption {
        Layout.fillWidth: true
        Layout.leftMargin: C.Style.largeSpacing
        Layout.rightMargin: C.Style.largeSpacing
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        text: qsTr("Qt %1 is provided under the <a href=\"%2\">LGPLv3</a> licence, see <a href=\"%3\">qt.io</a>.")
            .arg(Tesmir.Application.qtVersion).arg(Stores.Application.lgplLicence).arg(Stores.Application.qtProject)
        onLinkActivated: link => root._openLink(link)
    }
    Image {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 120
        Layout.maximumHeight: 120
        source: Tesmir.Images.builtWithQt
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 120
        sourceSize.height: 120
    }
    TC.DialogButtonBox {
        Layout.fillWidth: true

        TC.DialogRejectButton {
            text: root.backEnabled ? qsTr("Back") : qsTr("Cancel")
            onClicked: root.rejected()
        }
    }
}
