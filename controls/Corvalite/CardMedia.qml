import QtQuick 2.15
import QtGraphicalEffects 1.15
import Corvalite 1.0 as Corvalite

// A card's picture, cropped to fill; with `clipTop` its two top corners round to fit the card.
Image {
    id: root

    property bool clipTop: false
    property real radius: Corvalite.Style.card.radius

    width: Corvalite.Style.card.mediaImplicitWidth
    height: Corvalite.Style.card.mediaImplicitHeight
    fillMode: Image.PreserveAspectCrop
    layer.enabled: clipTop
    layer.effect: OpacityMask {
        maskSource: Item {
            width: root.width
            height: root.height

            Rectangle {
                anchors.fill: parent
                radius: root.radius
            }
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: root.radius
            }
        }
    }
}
