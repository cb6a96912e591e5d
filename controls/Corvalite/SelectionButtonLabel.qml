import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The text of a selection button, after its indicator: `indicatorRoom` is kept free on the
// leading side.
Label {
    property Item control
    property real indicatorRoom: 0

    leftPadding: control && !control.mirrored ? indicatorRoom : 0
    rightPadding: control && control.mirrored ? indicatorRoom : 0
    text: control ? control.text : ""
    font: control ? control.font : Corvalite.Style.textTheme.body2
    enabled: !control || control.enabled
    onPrimary: control ? control.onPrimary : false
    colorReversed: control ? control.colorReversed : false
    elide: control && control.mirrored ? Text.ElideLeft : Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
