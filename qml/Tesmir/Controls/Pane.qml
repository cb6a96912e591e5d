import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

T.Pane {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    palette.base: C.Style.colorTheme.background0

    background: Rectangle {
        color: control.palette.base
    }
}
