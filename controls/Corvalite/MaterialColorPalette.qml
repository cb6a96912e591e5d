import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The whole Material Design palette: the base shades over the accent shades, white and black.
Column {
    id: root

    property int cellWidth: 24
    property int cellHeight: 24
    property bool showName: true
    property bool showShade: true

    signal accepted(color color, string name, string shade)

    BaseMaterialColorPaletteGrid {
        cellWidth: root.cellWidth
        cellHeight: root.cellHeight
        showName: root.showName
        showShade: root.showShade
        onAccepted: root.accepted(color, name, shade)
    }

    Row {
        AMaterialColorPaletteGrid {
            cellWidth: root.cellWidth
            cellHeight: root.cellHeight
            showName: root.showName
            showShade: root.showShade
            onAccepted: root.accepted(color, name, shade)
        }

        Column {
            Repeater {
                model: [{ name: qsTr("White"), color: Corvalite.Colors.white }, { name: qsTr("Black"), color: Corvalite.Colors.black }]

                ColorPaletteButton {
                    width: 3 * root.cellWidth
                    height: 2 * root.cellHeight
                    color: modelData.color
                    name: modelData.name
                    showName: root.showName
                    showShade: root.showShade
                    onClicked: root.accepted(color, name, shade)
                }
            }
        }
    }
}
