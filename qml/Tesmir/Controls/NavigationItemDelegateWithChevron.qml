import QtQuick 2.15
import Corvalite 1.0 as C

// A NavigationItemDelegate with a chevron after its content: it leads somewhere.
NavigationItemDelegate {
    id: control

    readonly property real _indicatorSide: C.Style.largeSpacing + (indicator ? indicator.implicitWidth : 0) + spacing

    leftPadding: mirrored ? _indicatorSide : C.Style.largeSpacing
    rightPadding: mirrored ? C.Style.largeSpacing : _indicatorSide

    indicator: C.Icon {
        x: control.mirrored ? control.leftInset + control.spacing
            : control.contentItem.x + control.contentItem.width + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        icon: C.Icons.chevronRight
    }
}
