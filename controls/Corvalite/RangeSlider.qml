import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A thin track with two round handles and the accent bar between them.
T.RangeSlider {
    id: control

    property color rippleColor: Corvalite.Style.rippleColorTheme
    property color color: Corvalite.Style.accentColor
    property color foregroundColor: Corvalite.Style.hintTextColor()
    property color disabledColor: Corvalite.Style.disabledTextColor()
    property color backgroundDisabledColor: Corvalite.Style.disabledDividersColor()
    property real backgroundImplicitWidth: horizontal ? Corvalite.Style.slider.implicitWidth
        : Corvalite.Style.slider.implicitHeight
    property real backgroundImplicitHeight: horizontal ? Corvalite.Style.slider.implicitHeight
        : Corvalite.Style.slider.implicitWidth

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        first.implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        first.implicitHandleHeight + topPadding + bottomPadding)
    padding: Corvalite.Style.slider.padding

    first.handle: SliderHandle {
        x: control.leftPadding + (control.horizontal ? control.first.visualPosition * (control.availableWidth - width)
            : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
            : control.first.visualPosition * (control.availableHeight - height))
        hasFocus: control.visualFocus
        pressed: control.first.pressed
        hovered: control.first.hovered
        color: control.color
        disabledColor: control.disabledColor
        rippleColor: control.rippleColor
    }

    second.handle: SliderHandle {
        x: control.leftPadding + (control.horizontal ? control.second.visualPosition * (control.availableWidth - width)
            : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
            : control.second.visualPosition * (control.availableHeight - height))
        hasFocus: control.visualFocus
        pressed: control.second.pressed
        hovered: control.second.hovered
        color: control.color
        disabledColor: control.disabledColor
        rippleColor: control.rippleColor
    }

    background: Item {
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight

        Rectangle {
            id: track

            readonly property real length: control.horizontal
                ? control.availableWidth - control.first.handle.width / 2 - control.second.handle.width / 2
                : control.availableHeight - control.first.handle.height / 2 - control.second.handle.height / 2

            x: control.horizontal ? control.leftPadding + control.first.handle.width / 2
                : control.leftPadding + (control.availableWidth - width) / 2
            y: control.horizontal ? control.topPadding + (control.availableHeight - height) / 2
                : control.topPadding + control.second.handle.height / 2
            width: control.horizontal ? length : 1
            height: control.horizontal ? 1 : length
            color: control.enabled ? control.foregroundColor : control.backgroundDisabledColor
        }

        Rectangle {
            readonly property real span: (control.second.position - control.first.position) * track.length

            x: control.horizontal ? track.x + control.first.position * track.length : track.x + (track.width - width) / 2
            y: control.horizontal ? track.y + (track.height - height) / 2
                : track.y + control.second.visualPosition * track.length
            width: control.horizontal ? span : 3
            height: control.horizontal ? 3 : span
            color: control.enabled ? control.color : control.disabledColor
        }
    }
}
