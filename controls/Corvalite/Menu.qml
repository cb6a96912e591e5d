import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import Corvalite 1.0 as Corvalite

// A raised list of menu items that grows in from its top (a sub-menu from its top corner) and
// scrolls only when it is taller than its window.
T.Menu {
    id: control

    property real elevation: Corvalite.Style.menu.elevation
    property color backgroundColor: Corvalite.Style.dialogColor
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    margins: 0
    verticalPadding: Corvalite.Style.menu.verticalPadding
    transformOrigin: !cascade ? Item.Top : (mirrored ? Item.TopRight : Item.TopLeft)

    delegate: MenuItem {
        onPrimary: control.onPrimary
        colorReversed: control.colorReversed
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0.9; to: 1.0; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "scale"; from: 1.0; to: 0.9; easing.type: Easing.OutQuint; duration: 220 }
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
    }

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height
            : false
        clip: true
        currentIndex: control.currentIndex

        T.ScrollIndicator.vertical: ScrollIndicator {}
    }

    background: Rectangle {
        implicitWidth: Corvalite.Style.menu.implicitWidth
        implicitHeight: Corvalite.Style.menu.implicitHeight
        radius: Corvalite.Style.menu.radius
        color: control.backgroundColor
        layer.enabled: control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation }
    }

    T.Overlay.modal: Rectangle {
        color: Corvalite.Style.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
    T.Overlay.modeless: Rectangle {
        color: Corvalite.Style.overlayColor
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
