import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Fires an action: every click flips its own checked state and emits `valueAccepted()`.
TC.ItemDelegateWithCaption {
    id: field

    property alias labelText: field.text

    signal valueAccepted()

    checkable: true
    onClicked: valueAccepted()

    leftInset: C.Style.smallSpacing
    rightInset: C.Style.smallSpacing
    topInset: C.Style.smallSpacing / 2
    bottomInset: C.Style.smallSpacing / 2
    topPadding: C.Style.smallSpacing
    bottomPadding: C.Style.smallSpacing
    leftPadding: C.Style.largeSpacing
    rightPadding: C.Style.largeSpacing
    spacing: C.Style.largeSpacing
    horizontalAlignment: Qt.AlignHCenter
    hoverEnabled: true
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText

    background: TC.PropertyFieldBackgroundWithRipple {
        target: field
        highlighted: field.pressed
    }
}
