import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// A raised entry that tells something, on a dialog.
NavigationItemDelegate {
    id: control

    palette.base: Qt.lighter(Stores.Theme.dialogColor, 1.1)
    palette.alternateBase: Stores.Theme.dialogButtonBoxColor

    background: PropertyFieldBackground {
        implicitHeight: 56
        target: control
        border.color: control.palette.alternateBase
        layer.enabled: control.enabled
        layer.effect: C.ElevationEffect { elevation: 4 }
    }
}
