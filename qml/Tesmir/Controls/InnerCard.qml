import QtQuick 2.15
import QtGraphicalEffects 1.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// A sunken panel: the background colour with an inner shadow and an outline.
C.Card {
    id: control

    palette.base: Stores.Theme.backgroundColor
    palette.alternateBase: Stores.Theme.areaViewOutlineColor
    radius: Stores.Theme.areaRadius
    elevation: 2
    padding: 1

    background: Item {
        Rectangle {
            id: fill
            anchors.fill: parent
            radius: control.radius
            color: control.palette.base
            visible: false
        }

        InnerShadow {
            anchors.fill: fill
            source: fill
            radius: control.radius
            samples: 8
            horizontalOffset: 2
            verticalOffset: 4
            color: Stores.Theme.dropShadowColor
        }

        Rectangle {
            anchors.fill: parent
            radius: control.radius
            color: "transparent"
            border.width: 1
            border.color: control.palette.alternateBase
        }
    }
}
