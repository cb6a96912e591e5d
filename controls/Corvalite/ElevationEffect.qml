import QtQuick 2.15
import QtQuick.Controls.Material 2.15 as Material
import QtQuick.Controls.Material.impl 2.15 as MaterialImpl

// Material Design's elevation shadow, for `layer.effect`: three black box shadows of the
// elevation's row (Angular Material's table), drawn with the source over them in one layer that
// reaches 100 pixels past the source, so the shadow is never clipped and never shows through.
Item {
    id: effect

    property var source
    property int elevation: 0
    // The shadow runs the whole width (height) instead of rounding the corners.
    property bool fullWidth: false
    property bool fullHeight: false
    readonly property Item sourceItem: source ? source.sourceItem : null

    // Per elevation: vertical offset, blur and spread of each of the three shadows.
    readonly property var _shadows: [
        [0, 0, 0, 0, 0, 0, 0, 0, 0],
        [1, 3, 0, 1, 1, 0, 2, 1, -1],
        [1, 5, 0, 2, 2, 0, 3, 1, -2],
        [1, 8, 0, 3, 4, 0, 3, 3, -2],
        [2, 4, -1, 4, 5, 0, 1, 10, 0],
        [3, 5, -1, 5, 8, 0, 1, 14, 0],
        [3, 5, -1, 6, 10, 0, 1, 18, 0],
        [4, 5, -2, 7, 10, 1, 2, 16, 1],
        [5, 5, -3, 8, 10, 1, 3, 14, 2],
        [5, 6, -3, 9, 12, 1, 3, 16, 2],
        [6, 6, -3, 10, 14, 1, 4, 18, 3],
        [6, 7, -4, 11, 15, 1, 4, 20, 3],
        [7, 8, -4, 12, 17, 2, 5, 22, 4],
        [7, 8, -4, 13, 19, 2, 5, 24, 4],
        [7, 9, -4, 14, 21, 2, 5, 26, 4],
        [8, 9, -5, 15, 22, 2, 6, 28, 5],
        [8, 10, -5, 16, 24, 2, 6, 30, 5],
        [8, 11, -5, 17, 26, 2, 6, 32, 5],
        [9, 11, -5, 18, 28, 2, 7, 34, 6],
        [9, 12, -6, 19, 29, 2, 7, 36, 6],
        [10, 13, -6, 20, 31, 3, 8, 38, 7],
        [10, 13, -6, 21, 33, 3, 8, 40, 7],
        [10, 14, -6, 22, 35, 3, 8, 42, 7],
        [11, 14, -7, 23, 36, 3, 9, 44, 8],
        [11, 15, -7, 24, 38, 3, 9, 46, 8]
    ]
    readonly property var _shadow: _shadows[Math.max(0, Math.min(elevation, _shadows.length - 1))]

    Item {
        readonly property int margin: -100

        x: margin
        y: margin
        width: parent.width - 2 * margin
        height: parent.height - 2 * margin
        visible: effect.sourceItem !== null
        layer.enabled: visible

        MaterialImpl.BoxShadow {
            offsetY: effect._shadow[0]
            blurRadius: effect._shadow[1]
            spreadRadius: effect._shadow[2]
            color: Qt.rgba(0, 0, 0, 0.2)
            fullWidth: effect.fullWidth
            fullHeight: effect.fullHeight
            source: effect.sourceItem
        }
        MaterialImpl.BoxShadow {
            offsetY: effect._shadow[3]
            blurRadius: effect._shadow[4]
            spreadRadius: effect._shadow[5]
            color: Qt.rgba(0, 0, 0, 0.14)
            fullWidth: effect.fullWidth
            fullHeight: effect.fullHeight
            source: effect.sourceItem
        }
        MaterialImpl.BoxShadow {
            offsetY: effect._shadow[6]
            blurRadius: effect._shadow[7]
            spreadRadius: effect._shadow[8]
            color: Qt.rgba(0, 0, 0, 0.12)
            fullWidth: effect.fullWidth
            fullHeight: effect.fullHeight
            source: effect.sourceItem
        }

        ShaderEffect {
            readonly property var source: effect.source

            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: effect.sourceItem ? effect.sourceItem.width : 0
            height: effect.sourceItem ? effect.sourceItem.height : 0
        }
    }
}
