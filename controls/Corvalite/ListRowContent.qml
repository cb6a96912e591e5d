import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The content of a list row, taking the row's text, icon and colours; `trailingRoom` is kept free
// on the trailing side (a selection row's indicator).
ListDelegateContent {
    property Item control
    property real trailingRoom: 0

    text: control ? control.text : ""
    spacing: control ? control.spacing : 0
    enabled: !control || control.enabled
    mirrored: control ? control.mirrored : false
    drawline: Corvalite.Style.debug.drawDebugDelegate
    onPrimary: control ? control.onPrimary : false
    colorReversed: control ? control.colorReversed : false
    iconSource: control ? control.icon.source : ""
    leftPadding: mirrored ? trailingRoom : 0
    rightPadding: mirrored ? 0 : trailingRoom
}
