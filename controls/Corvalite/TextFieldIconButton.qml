import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A round icon button in a text field's trailing content; it takes no room while hidden.
AppBarButton {
    id: control

    property T.TextField textField: null
    property Corvalite.TextArea textArea: null
    property T.ComboBox comboBox: null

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
