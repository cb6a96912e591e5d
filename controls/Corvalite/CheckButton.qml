import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A check box: its box, then its text.
T.CheckBox {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property alias elide: label.elide
    property bool drawline: Corvalite.Style.debug.drawDebugButton

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding + implicitIndicatorWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)

    spacing: Corvalite.Style.checkButton.spacing
    horizontalPadding: Corvalite.Style.checkButton.horizontalPadding
    verticalPadding: Corvalite.Style.checkButton.verticalPadding
    font: Corvalite.Style.textTheme.body2

    indicator: CheckIndicator {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
            : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control

        Ripple {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            z: -1
            width: Corvalite.Style.switchButton.rippleWidth
            height: width
            clipRadius: width / 2
            anchor: control
            pressed: control.pressed
            active: control.down || control.visualFocus || control.hovered
            color: Corvalite.Style.rippleColor(control.checked ? Corvalite.Style.RippleBackground.AccentLight
                : Corvalite.Style.RippleBackground.Background)
        }
    }

    contentItem: Label {
        id: label
        leftPadding: !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        enabled: control.enabled
        onPrimary: control.onPrimary
        colorReversed: control.colorReversed
        elide: control.mirrored ? Text.ElideLeft : Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "pink" }
    DebugRectangle { anchors.fill: control.indicator; visible: control.drawline; border.color: "red" }
    DebugRectangle { anchors.fill: label; visible: control.drawline; border.color: "green" }
}
