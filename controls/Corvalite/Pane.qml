import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A surface in the background colour (the primary colour on a primary surface), raised by
// `elevation` while enabled.
T.Pane {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property real elevation: 0
    property color color: onPrimary ? Corvalite.Style.primaryColor : Corvalite.Style.backgroundColor
    property real radius: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    background: Rectangle {
        color: control.color
        radius: control.radius
        layer.enabled: control.enabled && control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation }
    }
}
