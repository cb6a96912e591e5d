import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Edits a flag with a switch: `checked` follows `value`, a toggle commits the new state.
T.SwitchDelegate {
    id: field

    property bool value
    property alias labelText: field.text
    property string caption
    readonly property real indicatorImplicitPadding: indicator ? indicator.width + spacing : 0

    signal valueAccepted(bool value)

    checked: value
    onToggled: {
        const state = checked
        checked = Qt.binding(() => field.value)
        valueAccepted(state)
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    leftInset: C.Style.smallSpacing
    rightInset: C.Style.smallSpacing
    topInset: C.Style.smallSpacing / 2
    bottomInset: C.Style.smallSpacing / 2
    topPadding: 8
    bottomPadding: 8
    leftPadding: C.Style.largeSpacing + leftInset + (mirrored ? indicatorImplicitPadding : 0)
    rightPadding: C.Style.largeSpacing + rightInset + (mirrored ? 0 : indicatorImplicitPadding)
    spacing: C.Style.largeSpacing
    hoverEnabled: true
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText

    contentItem: C.IconLabelWithCaption {
        text: field.text
        caption: field.caption
        spacing: field.spacing
        mirrored: field.mirrored
        horizontalAlignment: field.mirrored ? Qt.AlignRight : Qt.AlignLeft
        textColor: field.enabled ? field.palette.text : C.Style.colorTheme.disabledText
    }

    indicator: C.SwitchIndicator {
        x: field.mirrored ? field.leftInset + field.spacing
            : field.leftPadding + field.availableWidth + field.spacing
        y: field.topPadding + (field.availableHeight - height) / 2
        control: field
    }

    background: TC.PropertyFieldBackgroundWithRipple {
        target: field
        highlighted: field.pressed
    }
}
