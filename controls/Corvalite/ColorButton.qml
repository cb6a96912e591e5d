import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A round button filled with a colour, ringed in the text colour.
OutlinedFabButton {
    id: control

    property color color

    backgroundColor: color
    borderWidth: 2
    borderColor: hovered || pressed ? Corvalite.Style.primaryTextColor() : Corvalite.Style.secondaryTextColor()
}
