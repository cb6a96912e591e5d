import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A tab: icon and text over the bar's background, accent-coloured while current.
T.TabButton {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool highlighted: onPrimary ? Corvalite.Style.preferAccentOnPrimary : true
    readonly property bool _iconSet: icon.source.toString() !== ""
    property color foregroundColor: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledTextColorReversed() : Corvalite.Style.disabledTextColor()
        if (down || checked) {
            if (highlighted)
                return Corvalite.Style.buttonAccentColor
            return colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor()
        }
        if (highlighted)
            return colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor()
        return colorReversed ? Corvalite.Style.secondaryTextColorReversed() : Corvalite.Style.secondaryTextColor()
    }
    property color rippleColor: Corvalite.Style.rippleColor(onPrimary ? Corvalite.Style.RippleBackground.Primary
        : Corvalite.Style.RippleBackground.Background)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    topInset: Corvalite.Style.tabButton.topInset
    bottomInset: Corvalite.Style.tabButton.bottomInset
    leftInset: Corvalite.Style.tabButton.leftInset
    rightInset: Corvalite.Style.tabButton.rightInset
    leftPadding: (_iconSet && !mirrored ? Corvalite.Style.tabButton.iconPadding : Corvalite.Style.tabButton.padding)
        + leftInset
    rightPadding: (_iconSet && mirrored ? Corvalite.Style.tabButton.iconPadding : Corvalite.Style.tabButton.padding)
        + rightInset
    topPadding: Corvalite.Style.tabButton.topPadding
    bottomPadding: Corvalite.Style.tabButton.topPadding
    spacing: Corvalite.Style.tabButton.spacingVertical
    font: Corvalite.Style.textTheme.button
    icon.width: Corvalite.Style.tabButton.iconWidth
    icon.height: Corvalite.Style.tabButton.iconWidth
    icon.color: foregroundColor
    display: T.AbstractButton.TextBesideIcon

    contentItem: IconLabel {
        font: control.font
        spacing: control.spacing
        display: control.display
        mirrored: control.mirrored
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
        icon.cache: control.icon.cache
        text: control.text
        color: control.foregroundColor
    }

    background: Item {
        implicitWidth: Corvalite.Style.tabButton.minWidth
        implicitHeight: Corvalite.Style.tabButton.minHeight
        clip: true

        Ripple {
            anchors.fill: parent
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: control.rippleColor
        }
    }
}
