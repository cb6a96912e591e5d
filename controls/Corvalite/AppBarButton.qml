import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A round button sized for an application bar.
RoundButton {
    leftPadding: 0
    rightPadding: 0
    topInset: Corvalite.Style.toolButton.padding
    bottomInset: Corvalite.Style.toolButton.padding
    leftInset: Corvalite.Style.toolButton.padding
    rightInset: Corvalite.Style.toolButton.padding
    backgroundImplicitWidth: Corvalite.Style.toolButton.appBarButtonWidth
    backgroundImplicitHeight: Corvalite.Style.toolButton.appBarButtonHeight
    foregroundColor: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledTextColorReversed() : Corvalite.Style.disabledTextColor()
        if (highlighted)
            return Corvalite.Style.accentColor
        return colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor()
    }
}
