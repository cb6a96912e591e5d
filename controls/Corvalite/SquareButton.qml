import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A flat icon button of tool-button size, accent-coloured while checked.
RawMaterialButton {
    id: control

    property bool useSecondaryColor: false
    readonly property bool accentColorAuthorized: (onPrimary && Corvalite.Style.preferAccentOnPrimary) || !onPrimary

    flat: true
    highlighted: checked
    colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    icon.width: Corvalite.Style.toolButton.iconWidth
    icon.height: Corvalite.Style.toolButton.iconWidth
    topInset: Corvalite.Style.toolButton.topInset
    bottomInset: Corvalite.Style.toolButton.bottomInset
    leftInset: Corvalite.Style.toolButton.leftInset
    rightInset: Corvalite.Style.toolButton.rightInset
    leftPadding: 0
    rightPadding: 0
    backgroundImplicitWidth: Corvalite.Style.toolButton.minWidth
    backgroundImplicitHeight: Corvalite.Style.toolButton.minHeight
    foregroundColor: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledTextColorReversed() : Corvalite.Style.disabledTextColor()
        if (highlighted && accentColorAuthorized)
            return Corvalite.Style.accentColor
        if ((!highlighted && !accentColorAuthorized) || useSecondaryColor)
            return colorReversed ? Corvalite.Style.secondaryTextColorReversed() : Corvalite.Style.secondaryTextColor()
        return colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor()
    }
}
