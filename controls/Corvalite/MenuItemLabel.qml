import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The icon and text of a menu entry or a menu bar title, in the item's font and foreground colour.
IconLabel {
    property Item control

    spacing: control ? control.spacing : 0
    mirrored: control ? control.mirrored : false
    display: control ? control.display : IconLabel.TextBesideIcon
    font: control ? control.font : Corvalite.Style.textTheme.body2
    icon.source: control ? control.icon.source : ""
    icon.width: control ? control.icon.width : 0
    icon.height: control ? control.icon.height : 0
    icon.color: control ? control.icon.color : "transparent"
    text: control ? control.text : ""
    color: control ? control.foregroundColor : "transparent"
}
