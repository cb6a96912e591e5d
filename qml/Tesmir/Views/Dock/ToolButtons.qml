import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores

// Undo, redo, the area-editing switch and the settings menu.
Grid {
    id: buttons

    readonly property bool _admin: TS.Application.show ? TS.Application.show.admin : false

    C.SquareButton {
        objectName: "undoButton"
        action: AppActions.undo
        text: ""
    }
    C.SquareButton {
        objectName: "redoButton"
        action: AppActions.redo
        text: ""
    }
    C.SquareButton {
        id: editAreaButton
        objectName: "editAreaButton"
        checkable: true
        highlighted: false
        enabled: Stores.Station.user !== null && buttons._admin
        checked: Stores.Station.editAreaEnabled
        icon.source: checked ? C.Icons.pencil : C.Icons.pencilOff
        onToggled: {
            const value = checked
            checked = Qt.binding(() => Stores.Station.editAreaEnabled)
            Creator.setUserEditAreaEnabled(Stores.Station.user.path, value)
        }

        Rectangle {
            width: 24
            height: 2
            rotation: 45
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            color: C.Colors.red
            visible: !editAreaButton.checked
        }
    }
    C.SquareButton {
        objectName: "settingsButton"
        icon.source: C.Icons.cog
        onClicked: settingsMenu.open()

        C.Menu {
            id: settingsMenu
            objectName: "settingsMenu"
            y: -height

            C.MenuItem { action: AppActions.outputEnabled }
            C.MenuItem { action: AppActions.adminEnabled }
            C.MenuItem { action: AppActions.devModeEnabled }
        }
    }
}
