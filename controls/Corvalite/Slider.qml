import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A thin track with an accent value bar and a round handle.
T.Slider {
    id: control

    property color rippleColor: Corvalite.Style.rippleColorTheme
    // The value bar and, unless set apart, the handle.
    property color color: Corvalite.Style.accentColor
    property color handleColor: color
    // The track.
    property color foregroundColor: Corvalite.Style.hintTextColor()
    property color disabledColor: Corvalite.Style.disabledTextColor()
    property color backgroundDisabledColor: Corvalite.Style.disabledDividersColor()
    property color handleBorderColor: Corvalite.Style.primaryTextColor()
    property real backgroundImplicitWidth: horizontal ? Corvalite.Style.slider.implicitWidth
        : Corvalite.Style.slider.implicitHeight
    property real backgroundImplicitHeight: horizontal ? Corvalite.Style.slider.implicitHeight
        : Corvalite.Style.slider.implicitWidth

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitHandleHeight + topPadding + bottomPadding)
    padding: Corvalite.Style.slider.padding

    handle: SliderHandle {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width)
            : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
            : control.visualPosition * (control.availableHeight - height))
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
            x: control.horizontal ? control.leftPadding + control.handle.width / 2
                : control.leftPadding + (control.availableWidth - width) / 2
            y: control.horizontal ? control.topPadding + (control.availableHeight - height) / 2
                : control.topPadding + control.handle.height / 2
            width: control.horizontal ? control.availableWidth - control.handle.width : 1
            height: control.horizontal ? 1 : control.availableHeight - control.handle.height
            color: control.enabled ? control.foregroundColor : control.backgroundDisabledColor
        }

        Rectangle {
            readonly property real length: control.position * (control.horizontal ? track.width : track.height)

            x: !control.horizontal ? track.x + (track.width - width) / 2
                : control.mirrored ? track.x + track.width - length : track.x
            y: control.horizontal ? track.y + (track.height - height) / 2
                : track.y + control.visualPosition * track.height
            width: control.horizontal ? length : 3
            height: control.horizontal ? 3 : length
            color: control.enabled ? control.color : control.disabledColor
        }
    }
}
