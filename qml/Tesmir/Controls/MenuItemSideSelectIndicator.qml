import QtQuick 2.15
import Corvalite 1.0 as C

// The accent bar at the start edge of a menu entry, as tall as the entry while pressed.
C.SideSelectIndicator {
    y: parent ? (parent.height - height) / 2 : 0
    x: indicatorClip >= 0 ? 0 : -width / 2
    color: C.Style.accentColor
    indicatorClip: C.Style.Position.Right
    active: true
    horizontal: false
    pressedThickness: parent ? parent.height - 4 - (parent.topPadding || 0) - (parent.bottomPadding || 0) : 0
}
