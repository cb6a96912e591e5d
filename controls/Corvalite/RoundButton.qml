import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A flat icon button with an unclipped ripple; checking it recolours at once, unchecking fades.
RawMaterialButton {
    id: control

    readonly property bool accentColorAuthorized: (onPrimary && Corvalite.Style.preferAccentOnPrimary) || !onPrimary
    property real animationSpeed: 0

    flat: true
    highlighted: checked
    clipRipple: false
    colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    icon.width: Corvalite.Style.fab.iconWidth
    icon.height: Corvalite.Style.fab.iconWidth
    leftPadding: Corvalite.Style.fab.iconPadding
    rightPadding: Corvalite.Style.fab.iconPadding
    backgroundImplicitWidth: Corvalite.Style.toolButton.minWidth
    backgroundImplicitHeight: Corvalite.Style.toolButton.minHeight
    foregroundColor: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledTextColorReversed() : Corvalite.Style.disabledTextColor()
        if (highlighted && accentColorAuthorized)
            return Corvalite.Style.accentColor
        if (!highlighted && !accentColorAuthorized)
            return colorReversed ? Corvalite.Style.secondaryTextColorReversed() : Corvalite.Style.secondaryTextColor()
        return colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor()
    }

    onCheckedChanged: animationSpeed = checked ? 0 : 300

    Behavior on foregroundColor {
        ColorAnimation { duration: control.animationSpeed; easing.type: Easing.InOutQuad }
    }
    Behavior on backgroundColor {
        ColorAnimation { duration: control.animationSpeed; easing.type: Easing.InOutQuad }
    }
}
