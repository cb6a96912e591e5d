import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// A drop-down list in a property cell: the title above the chosen entry. The cell lights up
// while the list is open.
TC.ComboBox {
    id: field

    property string labelText
    // The entries above and below the list's rows.
    property Component listHeader: null
    property Component listFooter: null

    leftInset: 8
    rightInset: 8
    // The title sits where the plain combo box's text would, past its left padding.
    leftPadding: leftInset + (mirrored ? C.Style.smallSpacing + implicitIndicatorWidth + spacing : C.Style.largeSpacing)
    rightPadding: rightInset + (mirrored ? C.Style.largeSpacing : C.Style.smallSpacing + implicitIndicatorWidth + spacing)
    hoverEnabled: true
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText

    contentItem: TC.IconCaptionWithLabel {
        text: field.labelText
        caption: field.displayText
        captionFont: field.font
    }

    background: TC.PropertyFieldBackgroundWithRipple {
        target: field
        highlighted: field.popup.visible
    }

    Binding {
        target: field.popup.contentItem
        property: "header"
        value: field.listHeader
    }

    Binding {
        target: field.popup.contentItem
        property: "footer"
        value: field.listFooter
    }
}
