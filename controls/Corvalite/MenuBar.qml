import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A window's bar of menus, in the dialog colour (the primary colour on a primary surface).
T.MenuBar {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property color backgroundColor: onPrimary ? Corvalite.Style.primaryColor : Corvalite.Style.dialogColor

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)

    delegate: MenuBarItem {
        onPrimary: control.onPrimary
        colorReversed: control.colorReversed
    }

    contentItem: Row {
        spacing: control.spacing

        Repeater {
            model: control.contentModel
        }
    }

    background: Rectangle {
        implicitHeight: Corvalite.Style.menu.implicitHeight
        color: control.backgroundColor
    }
}
