import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A bordered surface; filled only while raised.
T.Frame {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property color color: onPrimary ? Corvalite.Style.primaryColor : Corvalite.Style.backgroundColor
    property color borderColor: enabled ? Corvalite.Style.dividersColor() : Corvalite.Style.disabledDividersColor()
    property real radius: Corvalite.Style.card.radius
    property real elevation: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)
    horizontalPadding: Corvalite.Style.card.horizontalPadding
    verticalPadding: Corvalite.Style.card.verticalPadding

    background: Rectangle {
        implicitWidth: 200
        radius: control.radius
        color: control.elevation > 0 ? control.color : "transparent"
        border.width: 1
        border.color: control.borderColor
        layer.enabled: control.enabled && control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation }
    }
}
