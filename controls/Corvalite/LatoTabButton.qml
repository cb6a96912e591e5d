import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A text tab in bold Lato: secondary text at rest, an underline as wide as the text while
// current, a short one while hovered.
T.TabButton {
    id: control

    property color textColor: Corvalite.Style.primaryTextColor()
    property color textSecondaryColor: Corvalite.Style.secondaryTextColor()
    property color indicatorColor: Corvalite.Style.accentColor
    property color disabledTextColor: Corvalite.Style.disabledTextColor()
    property color rippleColor: Corvalite.Style.rippleColor(Corvalite.Style.RippleBackground.Background)
    // The tab is the bar's current one.
    property bool highlighted: T.TabBar.tabBar !== null && T.TabBar.index === T.TabBar.tabBar.currentIndex

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    leftPadding: Corvalite.Style.tabButton.padding + leftInset
    rightPadding: Corvalite.Style.tabButton.padding + rightInset
    topPadding: Corvalite.Style.tabButton.topPadding
    bottomPadding: Corvalite.Style.tabButton.topPadding
    font.family: "Lato"
    font.styleName: "Regular"
    font.bold: true
    font.pixelSize: 16

    contentItem: Label {
        text: control.text
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: !control.enabled ? control.disabledTextColor
            : control.hovered || control.pressed || control.visualFocus || control.highlighted ? control.textColor
            : control.textSecondaryColor
    }

    background: Item {
        implicitWidth: Corvalite.Style.tabButton.minWidth
        implicitHeight: 48
        clip: true

        Ripple {
            anchors.fill: parent
            pressed: control.pressed
            anchor: control
            active: control.visualFocus
            color: control.rippleColor
        }
    }

    indicator: SideSelectIndicator {
        x: (control.width - width) / 2
        y: control.height - thickness / 2
        horizontal: true
        indicatorClip: Corvalite.Style.Position.Bottom
        thickness: 6
        hoveredThickness: 24
        pressedThickness: control.width - control.leftPadding - control.rightPadding
        active: control.down || control.visualFocus || control.hovered || control.highlighted
        pressed: control.pressed || control.highlighted
        hovered: control.hovered
        color: control.enabled ? control.indicatorColor : control.disabledTextColor
    }
}
