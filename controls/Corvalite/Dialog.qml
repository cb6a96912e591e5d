import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The library's dialog: a raised surface in the dialog colour with a headline title and a row of
// flat buttons, growing in and fading like a popup, optionally with dividers under the title and
// over the buttons.
T.Dialog {
    id: control

    property real elevation: Corvalite.Style.dialog.elevation
    // Deprecated: set `palette.base`.
    property alias backgroundColor: control.palette.base
    property color overlayColor: Corvalite.Style.overlayColor
    property bool drawSeparator: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        contentWidth + leftPadding + rightPadding, implicitHeaderWidth, implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding
        + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
        + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    padding: Corvalite.Style.dialog.horizontalPadding
    topPadding: Corvalite.Style.dialog.topPadding
    bottomPadding: drawSeparator ? 1 : Corvalite.Style.dialog.horizontalPadding + 1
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

        HorizontalLineSeparator {
            y: control.header ? control.header.height + control.topPadding - 1 : 0
            width: parent.width
            visible: control.drawSeparator && control.header !== null && control.header.visible
        }

        HorizontalLineSeparator {
            y: control.height - (control.footer ? control.footer.height : 0) - control.bottomPadding
            width: parent.width
            visible: control.drawSeparator && control.footer !== null && control.footer.visible
        }
    }

    header: LabelHeadline6 {
        text: control.title
        visible: control.title !== ""
        elide: Text.ElideRight
        padding: Corvalite.Style.dialog.horizontalPadding
        bottomPadding: 0
        background: Rectangle {
            radius: Corvalite.Style.dialog.radius
            color: control.palette.base
        }
    }

    footer: DialogButtonBox {
        visible: count > 0
        backgroundColor: control.palette.base
    }

    T.Overlay.modal: Rectangle {
        color: control.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    T.Overlay.modeless: Rectangle {
        color: control.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
