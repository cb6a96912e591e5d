import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// An area's raised card, outlined.
C.Card {
    id: control

    palette.base: Stores.Theme.areaViewColor
    palette.alternateBase: Stores.Theme.areaViewOutlineColor
    radius: Stores.Theme.areaRadius
    elevation: 2

    background: Rectangle {
        radius: control.radius
        color: control.palette.base
        border.width: 1
        border.color: control.palette.alternateBase
        layer.enabled: control.enabled && control.elevation > 0
        layer.effect: C.ElevationEffect { elevation: control.elevation }
    }
}
