import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A dialog's row of flat buttons, aligned right in the Android order; only its outer corners
// are rounded.
T.DialogButtonBox {
    id: control

    property alias backgroundColor: control.palette.base

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        (count === 1 ? implicitContentWidth * 2 : implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)

    spacing: Corvalite.Style.dialog.spacing
    padding: Corvalite.Style.dialog.padding
    alignment: Qt.AlignRight
    buttonLayout: T.DialogButtonBox.AndroidLayout
    palette.base: Corvalite.Style.colorTheme.dialog

    delegate: FlatButton {}

    contentItem: ListView {
        implicitWidth: contentWidth
        model: control.contentModel
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    background: Rectangle {
        implicitHeight: Corvalite.Style.dialog.buttonRectImplicitHeight
        radius: Corvalite.Style.dialog.radius
        color: control.palette.base

        // Squares the corners on the side that touches the dialog.
        Rectangle {
            width: parent.width
            height: Corvalite.Style.dialog.radius
            y: control.position === T.DialogButtonBox.Footer ? 0 : parent.height - height
            color: control.palette.base
        }
    }
}
