import QtQuick 2.15
import QtQuick.Layouts 1.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// The show menu's entries.
ColumnLayout {
    id: root

    enum Menu { NewShow, SaveShow, SaveShowAs, OpenShow, ImportShow, DeleteShow, CloseShow, Help, Quit }

    signal clicked(int menu)
    signal quitClicked()

    TC.DialogTitleHeader {
        Layout.fillWidth: true
        text: qsTr("Show")
        onQuitClicked: root.quitClicked()
    }

    Repeater {
        model: [
            { menu: ShowMenuDialogLayout.Menu.NewShow, text: qsTr("New Show"),
              caption: qsTr("Create an empty show or start with a template"), icon: C.Icons.plusCircleOutline },
            { menu: ShowMenuDialogLayout.Menu.SaveShow, text: qsTr("Save Show"),
              caption: qsTr("Save Show to local folder"), icon: C.Icons.contentSave },
            { menu: ShowMenuDialogLayout.Menu.SaveShowAs, text: qsTr("Save Show As"),
              caption: qsTr("Rename and save show"), icon: C.Icons.contentSaveOutline },
            { menu: ShowMenuDialogLayout.Menu.OpenShow, text: qsTr("Open Show"),
              caption: qsTr("Open Show from file on your computer"), icon: C.Icons.folderOpenOutline },
            { menu: ShowMenuDialogLayout.Menu.Help, text: qsTr("About Tesmir"),
              caption: qsTr("Software version, license, help, feedback"), icon: C.Icons.helpCircleOutline },
            { menu: ShowMenuDialogLayout.Menu.CloseShow, text: qsTr("Close Show"),
              caption: qsTr("Close current show"), icon: C.Icons.close },
            { menu: ShowMenuDialogLayout.Menu.Quit, text: qsTr("Quit"),
              caption: qsTr("Shutdown Tesmir"), icon: C.Icons.power }
        ]
        delegate: TC.NavigationItemDelegate {
            required property var modelData
            objectName: "showMenu" + modelData.menu
            Layout.fillWidth: true
            text: modelData.text
            caption: modelData.caption
            icon.source: modelData.icon
            icon.color: C.Style.colorTheme.primaryText
            onClicked: root.clicked(modelData.menu)
        }
    }
}
