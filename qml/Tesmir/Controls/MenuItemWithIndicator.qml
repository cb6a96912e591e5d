import QtQuick 2.15
import Corvalite 1.0 as C

// A menu entry marked at its side while highlighted.
C.MenuItem {
    id: control

    leftInset: 0
    rightInset: 0
    topPadding: 4
    bottomPadding: 4
    font: C.Style.textTheme.subtitle1
    icon.width: C.Style.smallIcon
    icon.height: C.Style.smallIcon
    icon.color: C.Style.colorTheme.primaryText

    contentItem: C.IconLabel {
        text: control.text
        font: control.font
        display: control.display
        spacing: control.spacing
        mirrored: control.mirrored
        horizontalAlignment: Qt.AlignLeft
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
    }

    MenuItemSideSelectIndicator {
        pressed: control.highlighted
    }
}
