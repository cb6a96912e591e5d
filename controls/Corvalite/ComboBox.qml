import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Controls.Material 2.15
import Corvalite 1.0 as Corvalite

// A drop-down list in the colours of Qt's Material style, which the application window sets from
// the library's style; editable, it is a text field with an arrow.
T.ComboBox {
    id: control

    property real elevation: flat ? (pressed || hovered ? 2 : 0) : pressed ? 8 : 2

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    leftPadding: padding + (!mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    rightPadding: padding + (mirrored || !indicator || !indicator.visible ? 0 : indicator.width + spacing)
    Material.background: flat ? "transparent" : undefined

    delegate: MenuItem {
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? (Array.isArray(control.model) ? model.modelData[control.textRole] : model[control.textRole])
            : model.modelData !== undefined ? model.modelData : model.display !== undefined ? model.display : ""
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
    }

    indicator: Icon {
        x: control.mirrored ? control.padding : control.width - width - control.padding
        y: control.topPadding + (control.availableHeight - height) / 2
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        icon: Corvalite.Icons.menuDown
    }

    contentItem: T.TextField {
        padding: 6
        leftPadding: control.editable ? 2 : control.mirrored ? 0 : 12
        rightPadding: control.editable ? 2 : control.mirrored ? 12 : 0
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        font: control.font
        color: control.enabled ? control.Material.foreground : control.Material.hintTextColor
        selectionColor: control.Material.accentColor
        selectedTextColor: control.Material.primaryHighlightedTextColor
        verticalAlignment: Text.AlignVCenter
        cursorDelegate: CursorDelegate {}
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: control.Material.buttonHeight
        radius: control.flat ? 0 : 2
        color: !control.editable ? control.Material.dialogColor : "transparent"
        layer.enabled: control.enabled && !control.editable && control.Material.background.a > 0
        layer.effect: ElevationEffect { elevation: control.elevation }

        // A focus bar that grows from the centre.
        Rectangle {
            x: control.activeFocus ? 0 : parent.width / 2
            width: control.activeFocus ? parent.width : 0
            height: 2
            color: control.Material.accentColor
            Behavior on width { enabled: !control.activeFocus; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            Behavior on x { enabled: !control.activeFocus; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        }

        Rectangle {
            visible: control.editable
            y: control.baselineOffset - parent.y
            width: parent.width
            height: control.activeFocus ? 2 : 1
            color: control.editable && control.activeFocus ? control.Material.accentColor : control.Material.hintTextColor
        }

        Ripple {
            x: control.editable && control.indicator ? control.indicator.x - parent.x : 0
            width: control.editable && control.indicator ? control.indicator.width : parent.width
            height: parent.height
            clip: control.flat
            clipRadius: control.flat ? 0 : 2
            pressed: control.pressed
            anchor: control.editable && control.indicator ? control.indicator : control
            active: control.pressed || control.visualFocus || control.hovered
            color: control.Material.rippleColor
        }
    }

    popup: T.Popup {
        id: popup
        y: control.editable ? control.height - 5 : 0
        width: control.width
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        topMargin: 12
        bottomMargin: 12
        transformOrigin: Item.Top
        Material.theme: control.Material.theme
        Material.accent: control.Material.accent
        Material.primary: control.Material.primary

        enter: Transition {
            NumberAnimation { property: "scale"; from: 0.9; to: 1.0; easing.type: Easing.OutQuint; duration: 220 }
            NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; easing.type: Easing.OutCubic; duration: 150 }
        }
        exit: Transition {
            NumberAnimation { property: "scale"; from: 1.0; to: 0.9; easing.type: Easing.OutQuint; duration: 220 }
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; easing.type: Easing.OutCubic; duration: 150 }
        }

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0

            T.ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            radius: 2
            color: popup.Material.dialogColor
            layer.enabled: control.enabled
            layer.effect: ElevationEffect { elevation: 8 }
        }
    }
}
