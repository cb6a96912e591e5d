import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// Edits a colour as "#RRGGBB", or "#AARRGGBB" when translucent. A shorter text after "#" is
// padded with zeros to six digits; six or eight digits commit as they stand, so that the text
// shown for a translucent colour keeps its alpha; any other text after "#" is cut to six digits.
// Colour names pass as they are; a text that names no colour is refused. A swatch shows the
// value.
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

    // The eyedropper has no action yet; it stays visible as the place for one.
    TC.ActionButton {
        x: field.width - width - 8 - field.rightInset
        anchors.verticalCenter: field.background ? field.background.verticalCenter : field.verticalCenter
        icon.source: C.Icons.eyedropper
        enabled: false
    }
}
