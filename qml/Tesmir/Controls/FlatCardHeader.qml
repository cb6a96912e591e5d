import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// The header row of a FlatCard, over a line that covers the card's outline.
T.ToolBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    spacing: C.Style.card.horizontalPadding
    bottomInset: -1
    palette.base: Stores.Theme.areaViewColor
    palette.alternateBase: Stores.Theme.areaViewOutlineColor

    background: Rectangle {
        implicitWidth: 300
        implicitHeight: C.Style.toolbar.implicitHeight
        color: "transparent"

        Rectangle {
            y: parent.height - height
            width: parent.width
            height: 1
            color: control.palette.alternateBase
        }
    }
}
