import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC
import Tesmir.Stores 1.0 as Stores

// A drop-down list in a property cell: the title above the chosen entry. The cell lights up
// while the list is open.
T.ComboBox {
    id: field

    property string labelText
    // Set when the list shows, cleared when it starts to close.
    property bool pendingOpenOrOpened: false
    // The entries above and below the list's rows.
    property Component listHeader: null
    property Component listFooter: null

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    topInset: 4
    bottomInset: 4
    leftInset: 8
    rightInset: 8
    topPadding: 0
    bottomPadding: 0
    leftPadding: leftInset + (mirrored ? C.Style.smallSpacing + implicitIndicatorWidth + spacing : C.Style.largeSpacing)
    rightPadding: rightInset + (mirrored ? C.Style.largeSpacing : C.Style.smallSpacing + implicitIndicatorWidth + spacing)
    spacing: C.Style.smallSpacing
    font: C.Style.textTheme.subtitle1
    hoverEnabled: true
    palette.base: Stores.Theme.propertyFieldColor
    palette.alternateBase: Stores.Theme.propertyFieldOutlineColor
    palette.highlight: Stores.Theme.propertyFieldOutlineHighlightedColor
    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText
    palette.toolTipBase: Stores.Theme.dialogColor

    contentItem: C.LabelWithCaption {
        text: field.labelText
        textFont: C.Style.textTheme.caption
        textColor: field.palette.toolTipText
        caption: field.displayText
        captionFont: field.font
        captionColor: field.enabled ? field.palette.text : C.Style.colorTheme.disabledText
        horizontalAlignment: field.mirrored ? Qt.AlignRight : Qt.AlignLeft
    }

    indicator: C.Icon {
        x: field.mirrored ? C.Style.smallSpacing + field.leftInset
            : field.leftPadding + field.availableWidth + field.spacing
        y: (field.height - height) / 2
        icon: C.Icons.menuDown
        color: field.enabled ? field.palette.text : C.Style.colorTheme.disabledText
        rotation: field.pendingOpenOrOpened ? (field.mirrored ? -180 : 180) : 0
        Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    }

    delegate: C.MenuItem {
        width: ListView.view ? ListView.view.width : implicitWidth
        text: field.textRole ? model[field.textRole] : modelData
        highlighted: field.highlightedIndex === index
    }

    background: TC.PropertyFieldBackgroundWithRipple {
        target: field
        highlighted: field.popup.visible
    }

    popup: T.Popup {
        id: popup
        x: field.leftInset
        y: field.height
        width: field.width - field.leftInset - field.rightInset
        height: Math.min(list.contentHeight + list.topMargin + list.bottomMargin,
            (field.Window.window ? field.Window.window.height : 600) - topMargin - bottomMargin)
        topMargin: 12
        bottomMargin: 12
        transformOrigin: Item.Top
        onVisibleChanged: {
            if (visible)
                field.pendingOpenOrOpened = true
        }
        onAboutToHide: field.pendingOpenOrOpened = false

        contentItem: ListView {
            id: list
            clip: true
            model: field.delegateModel
            header: field.listHeader
            footer: field.listFooter
            currentIndex: field.highlightedIndex
            highlightMoveDuration: 0
            interactive: contentHeight > height
            topMargin: 4
            bottomMargin: 4
            T.ScrollIndicator.vertical: C.ScrollIndicator {}
        }

        background: Rectangle {
            radius: 8
            color: field.palette.toolTipBase
        }
    }
}
