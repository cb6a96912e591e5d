import QtQuick 2.15
import QtGraphicalEffects 1.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// The frame of one area: its page padded inside the area's rectangle, on a shadowed outline,
// clipped to the outline's corners outside edit mode.
Item {
    id: root

    property Tesmir.Area area: null
    property bool areaControlsEnabled: true
    readonly property bool _editMode: Stores.Station.editAreaEnabled
    readonly property real _padding: _editMode ? Stores.Theme.areaPadding : Stores.Theme.areaPadding / 2
    property alias page: page

    signal splitButtonPressed()
    signal splitButtonReleased()
    signal mergeButtonPressed()
    signal mergeButtonReleased()

    // Drawn from the outline's shape, not blurred from a picture of it: a blur costs a shader
    // built per area and several passes over the whole area at every frame.
    RectangularGlow {
        x: outline.x + 3
        y: outline.y + 3
        width: outline.width
        height: outline.height
        glowRadius: Stores.Theme.areaRadius / 2
        cornerRadius: Stores.Theme.areaRadius + glowRadius
        color: Stores.Theme.dropShadowColor
    }
    Rectangle {
        id: outline
        anchors.fill: parent
        anchors.margins: root._padding
        radius: Stores.Theme.areaRadius
        color: Stores.Theme.areaViewOutlineColor
    }
    // Clipped square, its corners then painted round in the colour around the area: a rounded
    // clip (a layer of the whole area and a mask over it) would draw the area twice whenever
    // anything in it changes, and again each time its page is shown.
    Item {
        anchors.fill: outline
        clip: true

        AreaPage {
            id: page
            anchors.fill: parent
            area: root.area
            areaControlsEnabled: root.areaControlsEnabled
            onSplitButtonPressed: root.splitButtonPressed()
            onSplitButtonReleased: root.splitButtonReleased()
            onMergeButtonPressed: root.mergeButtonPressed()
            onMergeButtonReleased: root.mergeButtonReleased()
        }
    }
    Repeater {
        model: root._editMode ? 0 : 4

        // One corner: the part of a ring, whose inner edge is the outline's rounded corner, that
        // falls in the corner's square.
        Item {
            required property int index
            readonly property real _radius: Stores.Theme.areaRadius
            readonly property bool _right: index % 2 === 1
            readonly property bool _bottom: index > 1

            x: outline.x + (_right ? outline.width - _radius : 0)
            y: outline.y + (_bottom ? outline.height - _radius : 0)
            width: _radius
            height: _radius
            clip: true

            Rectangle {
                x: -parent.x + outline.x - border.width
                y: -parent.y + outline.y - border.width
                width: outline.width + 2 * border.width
                height: outline.height + 2 * border.width
                radius: parent._radius + border.width
                color: "transparent"
                border.width: parent._radius
                border.color: Stores.Theme.backgroundColor
            }
        }
    }
    Rectangle {
        anchors.fill: outline
        radius: Stores.Theme.areaRadius
        color: "transparent"
        border.width: 1
        border.color: Stores.Theme.areaViewOutlineColor
    }
}
