import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A round button for a day, a month or a year: filled with the accent when checked, its label in
// the accent when highlighted (today), lit while hovered.
T.Button {
    id: control

    property bool zoomLabelOnHovered: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    topInset: Corvalite.Style.fab.flatInset
    bottomInset: Corvalite.Style.fab.flatInset
    leftInset: Corvalite.Style.fab.flatInset
    rightInset: Corvalite.Style.fab.flatInset
    horizontalPadding: Corvalite.Style.roundIcon.size / 4
    verticalPadding: 0
    font: Corvalite.Style.textTheme.button
    hoverEnabled: enabled

    contentItem: Label {
        text: control.text
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: !control.enabled ? Corvalite.Style.disabledTextColor()
            : control.highlighted && !control.checked ? Corvalite.Style.accentColor
            : control.checked && Corvalite.Style.shouldReverseForegroundOnAccent ? Corvalite.Style.primaryTextColorReversed()
            : Corvalite.Style.primaryTextColor()
        scale: control.zoomLabelOnHovered && control.hovered ? 1.1 : 1
        Behavior on scale { NumberAnimation { duration: 100 } }
    }

    background: Rectangle {
        implicitWidth: Corvalite.Style.roundIcon.size - 2 * Corvalite.Style.fab.flatInset
        implicitHeight: implicitWidth
        radius: Math.min(width, height) / 2
        color: control.checked ? Corvalite.Style.accentColor
            : control.hovered ? Corvalite.Style.rippleColor(Corvalite.Style.RippleBackground.AccentLight)
            : "transparent"
    }
}
