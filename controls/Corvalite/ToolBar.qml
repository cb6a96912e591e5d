import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A raised bar in the primary colour.
T.ToolBar {
    id: control

    property real elevation: Corvalite.Style.toolbar.elevation
    property color backgroundColor: Corvalite.Style.primaryColor

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    spacing: Corvalite.Style.card.horizontalPadding

    background: Rectangle {
        implicitHeight: Corvalite.Style.toolbar.implicitHeight
        color: control.backgroundColor
        layer.enabled: control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation; fullWidth: true }
    }
}
