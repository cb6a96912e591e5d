import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A divider between menu items, indented on the icon side.
T.MenuSeparator {
    id: control

    property bool highlighted: false
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool accentColorAuthorized: onPrimary && Corvalite.Style.preferAccentOnPrimary
    property color foregroundColor: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledDividersColorReversed() : Corvalite.Style.disabledDividersColor()
        if (highlighted && accentColorAuthorized)
            return Corvalite.Style.accentColor
        return colorReversed ? Corvalite.Style.dividersColorReversed() : Corvalite.Style.dividersColor()
    }
    property real separatorImplicitWidth: Corvalite.Style.menu.separatorImplicitWidth
    property bool drawline: Corvalite.Style.debug.drawDebugButton

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)

    verticalPadding: Corvalite.Style.menu.separatorHSmallPadding
    leftPadding: mirrored ? Corvalite.Style.menu.separatorWSmallPadding : Corvalite.Style.menu.separatorWLargePadding
    rightPadding: mirrored ? Corvalite.Style.menu.separatorWLargePadding : Corvalite.Style.menu.separatorWSmallPadding

    contentItem: Rectangle {
        implicitWidth: control.separatorImplicitWidth
        implicitHeight: 1
        color: control.foregroundColor

        DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "red" }
    }

    DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "pink" }
}
