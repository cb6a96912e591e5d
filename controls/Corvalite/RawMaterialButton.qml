import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The base of the rectangular and round buttons: raised (filled, with a shadow) or flat, outlined
// or not, in the accent colour when highlighted.
T.Button {
    id: control

    property bool outlined: false
    property bool onPrimary: false
    property bool colorReversed: (flat && onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary)
        || (highlighted && Corvalite.Style.shouldReverseForegroundOnAccent)
        || (!flat && !highlighted && Corvalite.Style.shouldReverseForegroundOnPrimary)
    property color foregroundColor: !enabled ? Corvalite.Style.disabledTextColor()
        : flat && highlighted ? palette.highlight
        : colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor()
    property color backgroundColor: flat ? (outlined && pressed ? Corvalite.Style.backgroundColor : "transparent")
        : !enabled ? Corvalite.Style.buttonDisabledColor
        : highlighted ? palette.highlight : Corvalite.Style.buttonColor
    readonly property int flatRippleColor: onPrimary ? Corvalite.Style.RippleBackground.Primary
        : Corvalite.Style.RippleBackground.Background
    readonly property int rawRippleColor: highlighted ? Corvalite.Style.RippleBackground.Accent
        : Corvalite.Style.RippleBackground.Primary
    property color rippleColor: Corvalite.Style.rippleColor(accentRipple ? Corvalite.Style.RippleBackground.AccentLight
        : flat ? flatRippleColor : rawRippleColor)
    property color outlinedColor: !outlined ? "transparent" : !enabled ? Corvalite.Style.disabledDividersColor()
        : pressed ? foregroundColor : Corvalite.Style.dividersColor()
    property real radius: Corvalite.Style.rawButton.cornerRadius
    property real elevation: flat ? (down || hovered ? Corvalite.Style.rawButton.flatPressedElevation
        : Corvalite.Style.rawButton.flatElevation)
        : down ? Corvalite.Style.rawButton.defaultPressedElevation : Corvalite.Style.rawButton.defaultElevation
    property bool clipRipple: true
    // Keeps the ripple's highlight shown.
    property bool forceRipple: false
    property bool accentRipple: false
    property real backgroundImplicitWidth: Corvalite.Style.rawButton.minWidth
    property real backgroundImplicitHeight: Corvalite.Style.rawButton.minHeight
    property bool drawline: Corvalite.Style.debug.drawDebugButton
    readonly property bool _iconSet: icon.source.toString() !== ""

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)

    font: Corvalite.Style.textTheme.button
    palette.highlight: Corvalite.Style.colorTheme.accent
    topInset: Corvalite.Style.rawButton.topInset
    bottomInset: Corvalite.Style.rawButton.bottomInset
    leftInset: Corvalite.Style.rawButton.leftInset
    rightInset: Corvalite.Style.rawButton.rightInset
    leftPadding: sidePadding(_iconSet && !mirrored) + leftInset
    rightPadding: sidePadding(_iconSet && mirrored) + rightInset
    topPadding: 0
    bottomPadding: 0
    spacing: Corvalite.Style.rawButton.spacing
    icon.width: Corvalite.Style.rawButton.iconWidth
    icon.height: Corvalite.Style.rawButton.iconWidth
    icon.color: foregroundColor

    // The padding of a side, with or without the icon on that side.
    function sidePadding(iconOnThatSide) {
        if (iconOnThatSide || text === "")
            return Corvalite.Style.rawButton.iconPadding
        return flat && !outlined ? Corvalite.Style.rawButton.spacing : Corvalite.Style.rawButton.padding
    }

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
        implicitWidth: control.backgroundImplicitWidth
        implicitHeight: control.backgroundImplicitHeight
        radius: control.radius
        color: control.backgroundColor
        border.width: !control.outlined ? 0 : control.pressed ? Corvalite.Style.rawButton.outlinedFocusWidth
            : Corvalite.Style.rawButton.outlinedWidth
        border.color: control.outlinedColor
        layer.enabled: control.enabled && control.backgroundColor.a > 0 && control.elevation > 0
        layer.effect: ElevationEffect { elevation: control.elevation }

        Ripple {
            anchors.centerIn: parent
            width: parent.width - (control.outlined ? 2 : 0)
            height: parent.height - (control.outlined ? 2 : 0)
            clip: control.clipRipple
            clipRadius: control.radius
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered || control.forceRipple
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
