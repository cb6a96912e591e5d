import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The twelve months in a grid; a click picks one.
GridView {
    id: root

    property int month: new Date().getMonth()

    signal accepted(int month)

    implicitWidth: 280
    implicitHeight: 330
    model: Corvalite.Calendar.months
    cellHeight: Math.min(height, height / Math.floor(height / 35))
    cellWidth: Math.min(width, width / Math.floor(width / 100))

    delegate: CalendarDateButton {
        width: root.cellWidth
        height: root.cellHeight
        zoomLabelOnHovered: false
        horizontalPadding: Corvalite.Style.roundIcon.size / 3
        text: modelData
        checked: index === root.month
        onClicked: {
            root.month = index
            root.accepted(index)
        }

        T.ToolTip.visible: hovered && checked
        T.ToolTip.text: qsTr("Selected Month")
    }
}
