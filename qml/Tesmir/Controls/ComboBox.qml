import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// A filled combo box whose arrow turns while its list is open.
T.ComboBox {
    id: control

    // Set when the list shows, cleared as it starts to close.
    property bool pendingOpenOrOpened: false
    readonly property real _indicatorRoom: C.Style.smallSpacing + (indicator ? indicator.width : 0) + spacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)

    topInset: 4
    bottomInset: 4
    leftInset: 4
    rightInset: 4
    leftPadding: leftInset + (mirrored ? _indicatorRoom : 0)
    rightPadding: rightInset + (mirrored ? 0 : _indicatorRoom)
    topPadding: 0
    bottomPadding: 0
    spacing: C.Style.smallSpacing
    font: C.Style.textTheme.subtitle1
    selectTextByMouse: true

    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText
    palette.highlightedText: C.Style.colorTheme.primaryText
    palette.highlight: C.Style.colorTheme.accent
    palette.base: C.Style.colorTheme.background8
    palette.alternateBase: C.Style.colorTheme.background24
    palette.toolTipBase: Stores.Theme.dialogColor

    delegate: C.MenuItem {
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
            : modelData
        highlighted: control.highlightedIndex === index
    }

    contentItem: TextField {
        text: control.displayText
        font: control.font
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.mirrored ? 0 : C.Style.largeSpacing
        rightPadding: control.mirrored ? C.Style.largeSpacing : 0
        topPadding: C.Style.smallSpacing
        bottomPadding: C.Style.smallSpacing
        palette.text: control.palette.text
        palette.toolTipText: control.palette.toolTipText
        palette.highlightedText: control.palette.highlightedText
        palette.highlight: control.palette.highlight
        color: control.enabled ? control.palette.text : C.Style.colorTheme.disabledText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        selectByMouse: control.selectTextByMouse
    }

    indicator: C.Icon {
        x: control.mirrored ? C.Style.smallSpacing + control.leftInset
            : control.contentItem.x + control.contentItem.width + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        icon: C.Icons.menuDown
        color: control.enabled ? control.palette.text : C.Style.colorTheme.disabledText
        rotation: control.pendingOpenOrOpened ? (control.mirrored ? -180 : 180) : 0
        Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
    }

    background: Rectangle {
        implicitWidth: C.Style.textField.implicitWidth
        implicitHeight: 48
        color: control.palette.base
    }

    popup: T.Popup {
        x: control.leftInset
        y: control.height
        width: control.width - control.leftInset - control.rightInset
        height: Math.max(0, Math.min(list.contentHeight + list.topMargin + list.bottomMargin,
            control.Window.height - topMargin - bottomMargin))
        transformOrigin: Item.Top
        topMargin: 12
        bottomMargin: 12
        leftMargin: 0
        rightMargin: 0

        onVisibleChanged: {
            if (visible)
                control.pendingOpenOrOpened = true
        }
        onOpenedChanged: {
            if (!opened)
                control.pendingOpenOrOpened = false
        }

        enter: Transition {
            NumberAnimation { property: "scale"; from: 0.9; to: 1.0; easing.type: Easing.OutQuint; duration: 220 }
            NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
        }
        exit: Transition {
            NumberAnimation { property: "scale"; from: 1.0; to: 0.9; easing.type: Easing.OutQuint; duration: 220 }
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
        }

        contentItem: ListView {
            id: list
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
            interactive: contentHeight > height
            topMargin: 4
            bottomMargin: 4

            T.ScrollIndicator.vertical: C.ScrollIndicator {}
        }

        background: Rectangle {
            radius: 8
            color: control.palette.toolTipBase
            layer.enabled: control.enabled
            layer.effect: C.ElevationEffect { elevation: 8 }
        }
    }
}
