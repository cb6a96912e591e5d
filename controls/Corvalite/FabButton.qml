import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The floating action button: a raised accent circle (a pill when extended with its text) that
// shrinks away while disabled.
T.Button {
    id: control

    property int type: extendedOnHovered && hovered && text !== "" ? Corvalite.Style.FabType.Extended
        : Corvalite.Style.FabType.Default
    property bool extendedOnHovered: false
    readonly property real defaultPadding: type === Corvalite.Style.FabType.Mini ? Corvalite.Style.fab.paddingMini
        : type === Corvalite.Style.FabType.Extended ? Corvalite.Style.fab.textPadding : Corvalite.Style.fab.padding
    property color foregroundColor: !enabled ? Corvalite.Style.disabledTextColor()
        : flat && highlighted ? Corvalite.Style.buttonAccentColor
        : flat ? Corvalite.Style.secondaryTextColor() : Corvalite.Style.buttonTextColor
    property color backgroundColor: flat ? Corvalite.Style.backgroundColor
        : !enabled ? Corvalite.Style.buttonDisabledColor
        : highlighted ? Corvalite.Style.buttonAccentColor : Corvalite.Style.buttonColor
    property color rippleColor: Corvalite.Style.rippleColor(flat ? Corvalite.Style.RippleBackground.Background
        : highlighted ? Corvalite.Style.RippleBackground.Accent : Corvalite.Style.RippleBackground.Primary)
    property real radius: height / 2
    property real elevation: down || hovered ? Corvalite.Style.fab.pressedElevation : Corvalite.Style.fab.elevation
    property bool enabledScale: true
    property real scaleDuration: 200
    property bool drawline: Corvalite.Style.debug.drawDebugButton
    readonly property bool _extended: type === Corvalite.Style.FabType.Extended

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    Behavior on implicitWidth { NumberAnimation { easing.type: Easing.InOutQuad; duration: 200 } }
    Behavior on implicitHeight { NumberAnimation { easing.type: Easing.InOutQuad; duration: 200 } }

    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    leftPadding: (!_extended ? defaultPadding : mirrored ? Corvalite.Style.fab.textPadding
        : Corvalite.Style.fab.iconPadding) + leftInset
    rightPadding: (!_extended ? defaultPadding : mirrored ? Corvalite.Style.fab.iconPadding
        : Corvalite.Style.fab.textPadding) + rightInset
    topPadding: 0
    bottomPadding: 0
    spacing: Corvalite.Style.fab.spacing
    font: Corvalite.Style.textTheme.button
    icon.width: Corvalite.Style.fab.iconWidth
    icon.height: Corvalite.Style.fab.iconWidth
    icon.color: foregroundColor
    highlighted: true
    display: _extended ? T.AbstractButton.TextBesideIcon : T.AbstractButton.IconOnly
    scale: enabledScale && !enabled ? 0 : 1
    Behavior on scale { NumberAnimation { easing.type: Easing.InOutQuad; duration: control.scaleDuration } }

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

    background: Rectangle {
        implicitWidth: control._extended ? Corvalite.Style.fab.minWidthExtended
            : control.type === Corvalite.Style.FabType.Mini ? Corvalite.Style.fab.minWidthMini : Corvalite.Style.fab.minWidth
        implicitHeight: control._extended ? Corvalite.Style.fab.minHeightExtended
            : control.type === Corvalite.Style.FabType.Mini ? Corvalite.Style.fab.minWidthMini : Corvalite.Style.fab.minWidth
        radius: control.radius
        color: control.backgroundColor
        layer.enabled: control.enabled && control.backgroundColor.a > 0 && control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation }

        Ripple {
            anchors.fill: parent
            clip: true
            clipRadius: control.radius
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: control.rippleColor
        }

        DebugRectangle {
            anchors.fill: parent
            visible: control.drawline
            border.color: "aquamarine"
        }
    }

    DebugRectangle {
        anchors.fill: parent
        visible: control.drawline
        border.color: "pink"
    }
}
