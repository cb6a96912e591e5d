import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A switch: its track and knob, then its text.
T.Switch {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool drawline: Corvalite.Style.debug.drawDebugButton

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding + implicitIndicatorWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)

    spacing: Corvalite.Style.switchButton.spacing
    horizontalPadding: Corvalite.Style.switchButton.horizontalPadding
    verticalPadding: Corvalite.Style.switchButton.verticalPadding
    font: Corvalite.Style.textTheme.body2
    focusPolicy: Qt.StrongFocus

    indicator: SwitchIndicator {
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
            : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control

        SelectionButtonRipple {
            x: parent.handle.x + (parent.handle.width - width) / 2
            y: parent.handle.y + (parent.handle.height - height) / 2
            width: Corvalite.Style.switchButton.rippleWidth
            control: control
        }
    }

    contentItem: SelectionButtonLabel {
        id: label
        control: control
        // The indicator's implicit width: reading its width while the button sizes itself loops.
        indicatorRoom: control.text ? control.indicator.implicitWidth + control.spacing : 0
    }

    DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "pink" }
    DebugRectangle { anchors.fill: control.indicator; visible: control.drawline; border.color: "red" }
    DebugRectangle { anchors.fill: label; visible: control.drawline; border.color: "green" }
}
