import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The modal dialog the date and time pickers open in: centred in the window's overlay, raised,
// with Ok and Cancel as flat buttons.
T.Dialog {
    id: control

    property real elevation: Corvalite.Style.dialog.elevation

    parent: T.Overlay.overlay
    x: parent ? Math.floor((parent.width - width) / 2) : 0
    y: parent ? Math.floor((parent.height - height) / 2) : 0
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding, implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding
        + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
        + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    modal: true
    focus: true
    standardButtons: T.Dialog.Ok | T.Dialog.Cancel
    font: Corvalite.Style.textTheme.body1
    palette.base: Corvalite.Style.colorTheme.dialog

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.9; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
    }

    background: Rectangle {
        radius: Corvalite.Style.dialog.radius
        color: control.palette.base
        layer.enabled: control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation }
    }

    footer: T.DialogButtonBox {
        id: buttonBox
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
            implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
            implicitContentHeight + topPadding + bottomPadding)
        visible: count > 0
        spacing: Corvalite.Style.dialog.spacing
        padding: Corvalite.Style.dialog.padding
        alignment: Qt.AlignRight
        buttonLayout: T.DialogButtonBox.AndroidLayout

        delegate: FlatButton {}

        contentItem: ListView {
            implicitWidth: contentWidth
            model: buttonBox.contentModel
            spacing: buttonBox.spacing
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            snapMode: ListView.SnapToItem
        }

        background: Rectangle {
            implicitHeight: Corvalite.Style.dialog.buttonRectImplicitHeight
            radius: Corvalite.Style.dialog.radius
            color: control.palette.base

            Rectangle {
                width: parent.width
                height: parent.radius
                color: parent.color
            }
        }
    }

    T.Overlay.modal: Rectangle {
        color: Corvalite.Style.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
