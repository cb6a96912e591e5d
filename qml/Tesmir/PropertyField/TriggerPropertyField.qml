import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Fires an action: every click flips its own checked state and emits `valueAccepted()`.
T.ItemDelegate {
    id: field

    property alias labelText: field.text
    property string caption

    signal valueAccepted()

    checkable: true
    onClicked: valueAccepted()

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    leftInset: C.Style.smallSpacing
    rightInset: C.Style.smallSpacing
    topInset: C.Style.smallSpacing / 2
    bottomInset: C.Style.smallSpacing / 2
    topPadding: C.Style.smallSpacing
    bottomPadding: C.Style.smallSpacing
    leftPadding: C.Style.largeSpacing
    rightPadding: C.Style.largeSpacing
    spacing: C.Style.largeSpacing
    hoverEnabled: true
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText

    contentItem: C.IconLabelWithCaption {
        text: field.text
        caption: field.caption
        spacing: field.spacing
        mirrored: field.mirrored
        horizontalAlignment: Qt.AlignHCenter
        textColor: field.enabled ? field.palette.text : C.Style.colorTheme.disabledText
    }

    background: TC.PropertyFieldBackgroundWithRipple {
        target: field
        highlighted: field.pressed
    }
}
