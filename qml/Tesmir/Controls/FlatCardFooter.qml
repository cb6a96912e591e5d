import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// The footer row of a FlatCard: rounded at the bottom, square at the top, under a line.
ToolBar {
    id: control

    palette.base: Stores.Theme.areaCardColor
    palette.alternateBase: Stores.Theme.areaCardColorOutline

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: C.Style.toolbar.implicitHeight
        radius: Stores.Theme.areaRadius
        color: control.palette.base

        Rectangle {
            width: parent.width
            height: Stores.Theme.areaRadius
            color: control.palette.base
        }

        Rectangle {
            width: parent.width
            height: 1
            color: control.palette.alternateBase
        }
    }
}
