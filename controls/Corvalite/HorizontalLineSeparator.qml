import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A one-pixel divider line; accent-coloured when highlighted on a primary surface that prefers it.
Rectangle {
    property bool highlighted: false
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool accentColorAuthorized: onPrimary && Corvalite.Style.preferAccentOnPrimary

    implicitWidth: Corvalite.Style.menu.separatorImplicitWidth
    implicitHeight: 1
    color: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledDividersColorReversed() : Corvalite.Style.disabledDividersColor()
        if (highlighted && accentColorAuthorized)
            return Corvalite.Style.accentColor
        return colorReversed ? Corvalite.Style.dividersColorReversed() : Corvalite.Style.dividersColor()
    }
}
