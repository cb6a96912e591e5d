import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// A flat rounded card with an outline.
T.Pane {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    palette.base: C.Style.colorTheme.background1
    palette.alternateBase: Stores.Theme.areaCardColorOutline

    background: Rectangle {
        radius: Stores.Theme.areaRadius
        color: control.palette.base
        border.width: 1
        border.color: control.palette.alternateBase
    }
}
