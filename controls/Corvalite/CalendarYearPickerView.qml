import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The years from `startYear` to `endYear` in a grid; a click picks one.
GridView {
    id: root

    property int startYear: 1900
    property int endYear: 2100
    property int year: new Date().getFullYear()
    readonly property int indexSelectedYear: year - startYear

    signal accepted(int year)

    implicitWidth: 280
    implicitHeight: 280
    model: Math.max(0, endYear - startYear + 1)
    currentIndex: indexSelectedYear
    cellWidth: Math.min(width, width / Math.floor(width / 60))
    cellHeight: Math.min(height, height / Math.floor(height / 40))
    clip: true

    Component.onCompleted: positionViewAtIndex(currentIndex, GridView.Center)

    delegate: CalendarDateButton {
        readonly property int cellYear: root.startYear + index

        width: root.cellWidth
        height: root.cellHeight
        zoomLabelOnHovered: false
        text: cellYear
        checked: cellYear === root.year
        onClicked: {
            root.year = cellYear
            root.accepted(cellYear)
        }

        T.ToolTip.visible: hovered && checked
        T.ToolTip.text: qsTr("Selected Year")
    }
}
