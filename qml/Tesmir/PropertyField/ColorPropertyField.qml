import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC

// Edits a colour as "#RRGGBB", or "#AARRGGBB" when translucent. A shorter text after "#" is
// padded with zeros to six digits; six or eight digits commit as they stand, so that the text
// shown for a translucent colour keeps its alpha; any other text after "#" is cut to six digits.
// Colour names pass as they are; a text that names no colour is refused. A swatch shows the
// value. The eyedropper picks the colour of a point of the window as it showed when pressed: a
// click commits it, Escape or the right button leaves the value as it was.
TextPropertyField {
    id: field

    property color value

    signal valueAccepted(color value)

    function colorText(colour) {
        const hex = v => ("0" + Math.round(v * 255).toString(16)).slice(-2)
        const rgb = hex(colour.r) + hex(colour.g) + hex(colour.b)
        return ("#" + (colour.a < 1 ? hex(colour.a) + rgb : rgb)).toUpperCase()
    }

    function committedText(typed) {
        if (!typed.startsWith("#") || typed.length === 7 || typed.length === 9)
            return typed
        return typed.length < 7 ? typed.padEnd(7, "0") : typed.substring(0, 7)
    }

    // The colour a text names, or nothing.
    function parsedColor(text) {
        try {
            Qt.colorEqual(text, text)
        } catch (error) {
            return undefined
        }
        // Tinting with nothing gives the colour itself, as a colour.
        return Qt.tint(text, "transparent")
    }

    labelText: qsTr("Color")
    valueText: colorText(value)
    leftPadding: leftInset + 12 + 32
    rightPadding: rightInset + 12 + 32
    onEditFinished: {
        const colour = parsedColor(committedText(text))
        if (colour !== undefined)
            valueAccepted(colour)
    }

    Rectangle {
        x: field.leftInset + 8
        anchors.verticalCenter: field.background ? field.background.verticalCenter : field.verticalCenter
        width: 24
        height: width
        radius: width / 2
        color: field.value
        border.width: 1
        border.color: field.palette.alternateBase
    }

    TC.ActionButton {
        objectName: "eyedropper"
        x: field.width - width - 8 - field.rightInset
        anchors.verticalCenter: field.background ? field.background.verticalCenter : field.verticalCenter
        icon.source: C.Icons.eyedropper
        T.ToolTip.text: qsTr("Pick a colour from the window")
        onClicked: {
            if (picture.take(field.Window.window))
                picker.open()
        }
    }

    Tesmir.WindowPicture { id: picture }

    // Over the whole window, so that any point of it can be picked; the picture is what it shows.
    T.Popup {
        id: picker
        objectName: "eyedropperPicker"
        parent: T.Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.CloseOnEscape
        background: null
        onClosed: picture.clear()

        contentItem: MouseArea {
            id: pointer
            hoverEnabled: true
            cursorShape: Qt.CrossCursor
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            readonly property var pointed: picker.opened ? colourAt(mouseX, mouseY) : undefined

            function colourAt(x, y) {
                const point = mapToItem(null, x, y)
                return picture.colorAt(point.x, point.y)
            }

            onClicked: {
                const colour = mouse.button === Qt.LeftButton ? colourAt(mouse.x, mouse.y) : undefined
                picker.close()
                if (colour !== undefined)
                    field.valueAccepted(colour)
            }

            // What a click would pick, beside the pointer.
            Rectangle {
                x: Math.min(pointer.mouseX + 16, pointer.width - width)
                y: Math.min(pointer.mouseY + 16, pointer.height - height)
                width: 32
                height: width
                radius: width / 2
                visible: pointer.containsMouse && pointer.pointed !== undefined
                color: pointer.pointed !== undefined ? pointer.pointed : "transparent"
                border.width: 2
                border.color: C.Style.colorTheme.primaryText
            }
        }
    }
}
