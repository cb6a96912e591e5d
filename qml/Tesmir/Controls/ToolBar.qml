import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

T.ToolBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    spacing: C.Style.card.horizontalPadding
    palette.base: C.Style.colorTheme.background8

    background: Rectangle {
        implicitHeight: C.Style.toolbar.implicitHeight
        color: control.palette.base
    }
}
