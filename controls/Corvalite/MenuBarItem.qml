import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A menu's title in a MenuBar: a compact flat button with a ripple.
T.MenuBarItem {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property color foregroundColor: enabled
        ? (colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor())
        : (colorReversed ? Corvalite.Style.hintTextColorReversed() : Corvalite.Style.hintTextColor())
    property color backgroundColor: "transparent"
    property color rippleColor: Corvalite.Style.rippleColor(onPrimary ? Corvalite.Style.RippleBackground.Primary
        : Corvalite.Style.RippleBackground.Background)
    property real radius: Corvalite.Style.menuBarItem.cornerRadius
    property bool clipRipple: true
    property bool forceRipple: false
    property real backgroundImplicitWidth: Corvalite.Style.menuBarItem.minWidth
    property real backgroundImplicitHeight: Corvalite.Style.menuBarItem.minHeight
    property bool drawline: Corvalite.Style.debug.drawDebugButton
    readonly property bool _iconSet: icon.source.toString() !== ""

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)

    topInset: Corvalite.Style.menuBarItem.topInset
    bottomInset: Corvalite.Style.menuBarItem.bottomInset
    leftInset: Corvalite.Style.menuBarItem.leftInset
    rightInset: Corvalite.Style.menuBarItem.rightInset
    leftPadding: ((_iconSet && !mirrored) || text === "" ? Corvalite.Style.menuBarItem.iconPadding
        : Corvalite.Style.menuBarItem.padding) + leftInset
    rightPadding: ((_iconSet && mirrored) || text === "" ? Corvalite.Style.menuBarItem.iconPadding
        : Corvalite.Style.menuBarItem.padding) + rightInset
    spacing: Corvalite.Style.menuBarItem.spacing
    font: Corvalite.Style.textTheme.button
    focusPolicy: Qt.StrongFocus
    icon.width: Corvalite.Style.menuBarItem.iconWidth
    icon.height: Corvalite.Style.menuBarItem.iconWidth
    icon.color: foregroundColor

    contentItem: MenuItemLabel { control: control }

    background: MenuItemBackground { control: control }

    DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "pink" }
}
