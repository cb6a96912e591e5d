import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A squacle picture button with a selection bar centred on one of its edges.
SquacleImageButton {
    id: control

    property int indicatorPosition: Corvalite.Style.Position.Left
    readonly property bool horizontal: indicatorPosition === Corvalite.Style.Position.Top
        || indicatorPosition === Corvalite.Style.Position.Bottom

    topInset: 8
    bottomInset: 8
    leftInset: horizontal ? 8 : 12
    rightInset: horizontal ? 8 : 12

    SideSelectIndicator {
        color: control.color
        active: control.active
        pressed: control.highlighted || control.pressed
        hovered: control.hovered
        horizontal: control.horizontal
        x: control.indicatorPosition === Corvalite.Style.Position.Left ? -width / 2
            : control.indicatorPosition === Corvalite.Style.Position.Right ? control.width - width / 2
            : (control.width - width) / 2
        y: control.indicatorPosition === Corvalite.Style.Position.Top ? -height / 2
            : control.indicatorPosition === Corvalite.Style.Position.Bottom ? control.height - height / 2
            : (control.height - height) / 2
    }
}
