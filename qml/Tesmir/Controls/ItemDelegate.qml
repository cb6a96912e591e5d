import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A row drawn as a small card, outlined while hovered, pressed or highlighted.
T.ItemDelegate {
    id: control

    readonly property bool active: highlighted || hovered || pressed

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)

    leftPadding: C.Style.card.horizontalPadding
    rightPadding: C.Style.card.horizontalPadding
    topPadding: 8
    bottomPadding: 8
    spacing: 8
    leftInset: C.Style.card.verticalPadding
    rightInset: C.Style.card.verticalPadding
    topInset: 2
    bottomInset: 2
    icon.width: 24
    icon.height: 24
    icon.color: C.Style.colorTheme.primaryText
    focusPolicy: Qt.StrongFocus

    palette.base: C.Style.colorTheme.background2
    palette.alternateBase: C.Style.colorTheme.background8
    palette.highlight: C.Style.colorTheme.accent
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText

    contentItem: C.IconLabel {
        text: control.text
        display: control.display
        spacing: control.spacing
        mirrored: control.mirrored
        horizontalAlignment: control.mirrored ? Qt.AlignRight : Qt.AlignLeft
        icon.source: control.icon.source
        icon.width: control.icon.width
        icon.height: control.icon.height
        icon.color: control.icon.color
    }

    background: C.CardBackground {
        implicitWidth: 200
        implicitHeight: 54
        radius: 8
        elevation: 0
        outlined: control.active
        borderColor: control.highlighted ? C.Style.accentColor
            : control.enabled ? C.Style.dividersColor() : C.Style.disabledDividersColor()
        color: control.hovered ? Qt.lighter(C.Style.dialogColor, 1.1) : C.Style.dialogColor
    }
}
