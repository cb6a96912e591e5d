import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A slider with a wide rounded track and a bar handle across it.
Slider {
    id: control

    property real handleSize: 16
    readonly property real handleWidth: horizontal ? handleSize : availableWidth
    readonly property real handleHeight: horizontal ? availableHeight : handleSize
    property real radius: 4
    property real handleRadius: availableWidth / 2
    property real borderWidth: 2
    property real inlineBorderWidth: 2 * borderWidth
    property color backgroundColor: "transparent"
    // The rounded track, for what is drawn over it.
    readonly property Item trackItem: track

    foregroundColor: hovered || pressed ? Corvalite.Style.secondaryTextColor() : Corvalite.Style.hintTextColor()
    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
    implicitHeight: implicitBackgroundHeight + topInset + bottomInset

    handle: SliderHandle {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width)
            : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
            : control.visualPosition * (control.availableHeight - height))
        implicitWidth: control.handleWidth
        implicitHeight: control.handleHeight
        radius: control.handleRadius
        borderWidth: control.borderWidth
        clipRipple: true
        rippleScaleFactor: 1
        pressedScaleFactor: 1.05
        hasFocus: control.visualFocus
        pressed: control.pressed
        hovered: control.hovered
        color: control.handleColor
        disabledColor: control.disabledColor
        borderColor: control.handleBorderColor
        rippleColor: control.rippleColor
    }

    background: Item {
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight

        Rectangle {
            id: track

            readonly property real handleLength: control.horizontal ? control.handle.width : control.handle.height
            readonly property real handleThickness: control.horizontal ? control.handle.height : control.handle.width
            readonly property real thickness: Math.max(handleThickness - handleLength, handleThickness / 2, 8)

            x: control.horizontal ? control.leftPadding + handleLength / 2
                : control.leftPadding + (control.availableWidth - width) / 2
            y: control.horizontal ? control.topPadding + (control.availableHeight - height) / 2
                : control.topPadding + handleLength / 2
            width: control.horizontal ? control.availableWidth - handleLength : thickness
            height: control.horizontal ? thickness : control.availableHeight - handleLength
            radius: control.radius
            color: control.enabled ? control.backgroundColor : control.backgroundDisabledColor
            border.width: control.borderWidth
            border.color: control.foregroundColor
        }

        Rectangle {
            readonly property real inset: control.borderWidth + control.inlineBorderWidth
            readonly property real length: control.position * (control.horizontal ? track.width : track.height)
                - 2 * inset

            x: control.horizontal ? track.x + inset : track.x + inset
            y: control.horizontal ? track.y + inset : track.y + control.visualPosition * track.height + inset
            width: control.horizontal ? length : track.width - 2 * inset
            height: control.horizontal ? track.height - 2 * inset : length
            visible: length > 0
            radius: control.radius / 2
            color: control.enabled ? control.color : control.disabledColor
        }
    }
}
