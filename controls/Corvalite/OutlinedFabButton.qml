import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A flat floating button in a ring, accent-coloured while checked.
FlatFabButton {
    outlined: true
    backgroundColor: "transparent"
    borderColor: !enabled ? Corvalite.Style.disabledDividersColor() : highlighted ? Corvalite.Style.accentColor
        : Corvalite.Style.dividersColor()
    foregroundColor: !enabled ? Corvalite.Style.disabledTextColor() : highlighted ? Corvalite.Style.accentColor
        : Corvalite.Style.primaryTextColor()
}
