import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A rounded track and a raised knob that follows the control's visual position.
Item {
    id: indicator

    property Item control
    property alias handle: knob
    property int elevation: control && control.enabled ? 1 : 0
    readonly property bool _enabled: !control || control.enabled
    readonly property bool _checked: control !== null && control.checked

    implicitWidth: Corvalite.Style.switchIndicator.implicitWidth
    implicitHeight: Corvalite.Style.switchIndicator.implicitHeight

    Rectangle {
        width: parent.width
        height: Corvalite.Style.switchIndicator.trackHeight
        y: (parent.height - height) / 2
        radius: height / 2
        color: !indicator._enabled ? Corvalite.Style.switchIndicator.switchDisabledTrackColor
            : indicator._checked ? Corvalite.Style.switchIndicator.switchCheckedTrackColor
            : Corvalite.Style.switchIndicator.switchUncheckedTrackColor
    }

    Rectangle {
        id: knob
        width: Corvalite.Style.switchIndicator.handleRadius
        height: width
        radius: width / 2
        x: Math.max(0, Math.min(indicator.width - width,
            (indicator.control ? indicator.control.visualPosition : 0) * indicator.width - width / 2))
        y: (indicator.height - height) / 2
        color: !indicator._enabled ? Corvalite.Style.switchIndicator.switchDisabledHandleColor
            : indicator._checked ? Corvalite.Style.switchIndicator.switchCheckedHandleColor
            : Corvalite.Style.switchIndicator.switchUncheckedHandleColor
        layer.enabled: indicator.elevation > 0
        layer.effect: ElevationEffect { elevation: indicator.elevation }

        Behavior on x {
            enabled: !indicator.control || !indicator.control.pressed
            SmoothedAnimation { duration: 300 }
        }
    }
}
