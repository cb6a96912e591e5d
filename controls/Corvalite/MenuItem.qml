import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A row of a menu: an icon and its text over a ripple. (The subset the combo box's rows use.)
T.MenuItem {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property color foregroundColor: enabled
        ? (colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor())
        : (colorReversed ? Corvalite.Style.hintTextColorReversed() : Corvalite.Style.hintTextColor())
    property color backgroundColor: "transparent"
    property color rippleColor: Corvalite.Style.rippleColor(onPrimary ? Corvalite.Style.RippleBackground.Primary
        : Corvalite.Style.RippleBackground.Background)
    readonly property bool _iconSet: icon.source.toString() !== ""

    width: parent ? parent.width : 100
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    topInset: Corvalite.Style.menuItem.topInset
    bottomInset: Corvalite.Style.menuItem.bottomInset
    leftInset: Corvalite.Style.menuItem.leftInset
    rightInset: Corvalite.Style.menuItem.rightInset
    leftPadding: ((_iconSet && !mirrored) || text === "" ? Corvalite.Style.menuItem.iconPadding
        : Corvalite.Style.menuItem.padding) + leftInset
    rightPadding: ((_iconSet && mirrored) || text === "" ? Corvalite.Style.menuItem.iconPadding
        : Corvalite.Style.menuItem.padding) + rightInset
    topPadding: 0
    bottomPadding: 0
    spacing: Corvalite.Style.menuItem.spacing
    font: Corvalite.Style.textTheme.body2
    icon.width: Corvalite.Style.menuItem.iconWidth
    icon.height: Corvalite.Style.menuItem.iconWidth
    icon.color: foregroundColor

    contentItem: IconLabel {
        font: control.font
        spacing: control.spacing
        display: control.display
        mirrored: control.mirrored
        horizontalAlignment: Qt.AlignLeft
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
        text: control.text
        color: control.foregroundColor
    }

    background: Rectangle {
        implicitWidth: Corvalite.Style.menuItem.minWidth
        implicitHeight: Corvalite.Style.menuItem.minHeight
        radius: Corvalite.Style.menuItem.cornerRadius
        color: control.backgroundColor

        Ripple {
            anchors.fill: parent
            clip: true
            clipRadius: parent.radius
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: control.rippleColor
        }
    }
}
