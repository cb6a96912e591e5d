import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A row of tabs with an accent bar under the current one (over it in a footer), scrolled to keep
// the current tab in view; raised when it is a footer.
T.TabBar {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool highlighted: onPrimary ? Corvalite.Style.preferAccentOnPrimary : true
    property color backgroundColor: onPrimary ? Corvalite.Style.primaryColor : Corvalite.Style.backgroundColor
    property color accentColor: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledTextColorReversed() : Corvalite.Style.disabledTextColor()
        if (highlighted)
            return Corvalite.Style.accentColor
        return colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor()
    }
    property real elevation: position === T.TabBar.Footer ? Corvalite.Style.tabBar.elevation : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)
    spacing: 1

    contentItem: TabListView {
        tabBar: control

        highlight: Item {
            z: 2
            visible: control.enabled

            Rectangle {
                width: parent.width
                height: Corvalite.Style.tabBar.highlightHeight
                y: control.position === T.TabBar.Footer ? 0 : parent.height - height
                color: control.accentColor
            }
        }
    }

    background: Rectangle {
        color: control.backgroundColor
        layer.enabled: control.elevation > 0
        layer.effect: ElevationEffect {
            elevation: control.elevation
            fullWidth: true
        }
    }
}
