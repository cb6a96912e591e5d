import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// An entry of a navigation list, drawn as a property cell with a ripple.
ItemDelegateWithCaption {
    id: control

    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    icon.width: C.Style.largeIcon
    icon.height: C.Style.mediumIcon
    icon.color: "transparent"
    topPadding: C.Style.smallSpacing
    bottomPadding: C.Style.smallSpacing

    background: PropertyFieldBackgroundWithRipple {
        implicitHeight: 56
        target: control
    }
}
