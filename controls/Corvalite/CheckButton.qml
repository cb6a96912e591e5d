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

        SelectionButtonRipple {
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            z: -1
            width: Corvalite.Style.checkButton.rippleWidth
            control: control
        }
    }

    contentItem: SelectionButtonLabel {
        id: label
        control: control
        indicatorRoom: control.indicator.width + control.spacing
    }

    DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "pink" }
    DebugRectangle { anchors.fill: control.indicator; visible: control.drawline; border.color: "red" }
    DebugRectangle { anchors.fill: label; visible: control.drawline; border.color: "green" }
}
