import QtQuick 2.15
import QtGraphicalEffects 1.15
import Corvalite 1.0 as C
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

    Rectangle {
        id: outline
        anchors.fill: parent
        anchors.margins: root._padding
        radius: Stores.Theme.areaRadius
        color: Stores.Theme.areaViewOutlineColor
        layer.enabled: true
        layer.effect: DropShadow {
            horizontalOffset: 3
            verticalOffset: 3
            radius: Stores.Theme.areaRadius
            color: Stores.Theme.dropShadowColor
        }
    }
    C.ClipRRect {
        anchors.fill: outline
        radius: root._editMode ? 0 : Stores.Theme.areaRadius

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
    Rectangle {
        anchors.fill: outline
        radius: Stores.Theme.areaRadius
        color: "transparent"
        border.width: 1
        border.color: Stores.Theme.areaViewOutlineColor
    }
}
