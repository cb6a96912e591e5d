import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// Edits a flag with a check box: `checked` follows `value`, a toggle commits the new state.
TC.CheckDelegateWithCaption {
    id: field

    property bool value
    property alias labelText: field.text

    signal valueAccepted(bool value)

    checked: value
    onToggled: {
        const state = checked
        checked = Qt.binding(() => field.value)
        valueAccepted(state)
    }

    leftPadding: C.Style.largeSpacing + leftInset + (mirrored ? indicatorImplicitPadding : 0)
    rightPadding: C.Style.largeSpacing + rightInset + (mirrored ? 0 : indicatorImplicitPadding)
    spacing: C.Style.largeSpacing
    hoverEnabled: true
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText
    palette.button: C.Style.colorTheme.secondaryText

    Binding {
        target: field.indicator
        property: "borderColor"
        value: field.hovered ? field.palette.text : field.palette.button
    }

    background: TC.PropertyFieldBackgroundWithRipple {
        target: field
        highlighted: field.pressed
    }
}
