import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// An icon button for a field's trailing content, linked to its field, area or combo box.
AppBarButton {
    property Item textField
    property Item textArea
    property Item comboBox

    width: visible ? implicitWidth : 0
    topInset: 0
    bottomInset: 0
    backgroundImplicitHeight: Corvalite.Style.textField.iconWidth
    foregroundColor: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledTextColorReversed() : Corvalite.Style.disabledTextColor()
        return colorReversed ? Corvalite.Style.secondaryTextColorReversed() : Corvalite.Style.secondaryTextColor()
    }
}
