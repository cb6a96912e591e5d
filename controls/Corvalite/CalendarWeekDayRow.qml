import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The week-day initials over a day grid, Monday first.
Row {
    id: root

    property var model: [qsTr("M"), qsTr("T"), qsTr("W"), qsTr("T"), qsTr("F"), qsTr("S"), qsTr("S")]
    property int size: Corvalite.Style.roundIcon.size

    Repeater {
        model: root.model

        LabelCaption {
            width: root.size
            height: root.size
            text: modelData
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
