import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Swatches filling a fixed grid column by column; a click announces the swatch's colour, name
// and shade. Model rows carry `color`, `name`, `shade` and `light`.
GridView {
    id: root

    property int columns: 1
    property int rows: 1
    property bool showName: true
    property bool showShade: true

    signal accepted(color color, string name, string shade)

    // The rows of a Material palette grid, column by column: `hues` holds each hue's name, its key
    // in Colors and the index of its first shade that takes light text.
    function materialSwatches(hues, shades) {
        const swatches = []
        for (const [name, key, firstDark] of hues) {
            shades.forEach(function(shade, index) {
                swatches.push({ color: Corvalite.Colors[key + shade], name: name, shade: shade, light: index < firstDark })
            })
        }
        return swatches
    }

    cellWidth: 24
    cellHeight: 24
    implicitWidth: columns * cellWidth
    implicitHeight: rows * cellHeight
    interactive: false
    flow: GridView.FlowTopToBottom

    delegate: ColorPaletteButton {
        readonly property var row: typeof model.modelData === "object" && model.modelData !== null ? model.modelData : model

        width: root.cellWidth
        height: root.cellHeight
        color: row.color
        name: row.name
        shade: row.shade
        light: row.light
        showName: root.showName
        showShade: root.showShade
        onClicked: root.accepted(color, name, shade)
    }
}
