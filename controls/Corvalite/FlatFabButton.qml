import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A floating button without a shadow: a divider-coloured disc, accent-coloured while checked.
FabButton {
    id: control

    property bool rippleClip: true
    property bool outlined: false
    property color borderColor: "transparent"
    property real borderWidth: outlined ? 1 : 0
    property real backgroundScale: 1.0
    property real backgroundImplicitWidth: type === Corvalite.Style.FabType.Extended ? Corvalite.Style.fab.minWidthExtended
        : type === Corvalite.Style.FabType.Mini ? Corvalite.Style.fab.minWidthMini : Corvalite.Style.fab.minWidth
    property real backgroundImplicitHeight: type === Corvalite.Style.FabType.Extended
        ? Corvalite.Style.fab.minHeightExtended
        : type === Corvalite.Style.FabType.Mini ? Corvalite.Style.fab.minWidthMini : Corvalite.Style.fab.minWidth

    flat: true
    elevation: 0
    highlighted: checked
    type: Corvalite.Style.FabType.Default
    enabledScale: false
    topInset: rippleClip ? Corvalite.Style.fab.flatInset : Corvalite.Style.fab.flatInsetNoClip
    bottomInset: rippleClip ? Corvalite.Style.fab.flatInset : Corvalite.Style.fab.flatInsetNoClip
    leftInset: rippleClip ? Corvalite.Style.fab.flatInset : Corvalite.Style.fab.flatInsetNoClip
    rightInset: rippleClip ? Corvalite.Style.fab.flatInset : Corvalite.Style.fab.flatInsetNoClip
    backgroundColor: !enabled ? "transparent" : highlighted ? Corvalite.Style.buttonAccentColor
        : Corvalite.Style.disabledDividersColor()
    foregroundColor: {
        if (!enabled)
            return Corvalite.Style.disabledTextColor()
        if (highlighted) {
            return Corvalite.Style.shouldReverseForegroundOnAccent ? Corvalite.Style.primaryTextColorReversed()
                : Corvalite.Style.primaryTextColor()
        }
        return Corvalite.Style.isDark ? Corvalite.Style.secondaryTextColor() : Corvalite.Style.primaryTextColor()
    }

    background: Rectangle {
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight
        Behavior on implicitWidth { NumberAnimation { easing.type: Easing.InOutQuad; duration: 100 } }
        Behavior on implicitHeight { NumberAnimation { easing.type: Easing.InOutQuad; duration: 100 } }
        radius: control.radius
        color: control.backgroundColor
        scale: control.backgroundScale
        border.width: control.borderWidth
        border.color: control.borderColor

        Ripple {
            anchors.centerIn: parent
            width: control.rippleClip ? parent.width : parent.implicitWidth
            height: control.rippleClip ? parent.height : parent.implicitHeight
            clip: control.rippleClip
            clipRadius: control.radius
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: control.rippleColor
        }
    }
}
