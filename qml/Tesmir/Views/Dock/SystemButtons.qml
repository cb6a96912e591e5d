import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS
import Tesmir.Actions 1.0

// The show menu, for an administrator.
Grid {
    id: buttons

    property int indicatorPosition: TS.Position.Bottom

    spacing: 0

    C.SideSquacleButton {
        id: menuButton
        objectName: "menuButton"
        icon.source: C.Icons.menu
        indicatorPosition: TS.Utils.positionToCorvalitePosition(buttons.indicatorPosition)
        enabled: TS.Application.show ? TS.Application.show.admin : false
        onClicked: Creator.showDialogShowMenu()

        C.ToolTip {
            objectName: "toolTip"
            text: qsTr("Menu")
            position: C.Style.Position.Right
            visible: menuButton.pressed || menuButton.hovered
        }
    }
}
