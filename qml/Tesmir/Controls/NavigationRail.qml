import QtQuick 2.15

// A column of buttons, under an optional floating button.
Item {
    id: root

    property int spacing: 8
    property Component fabItem
    property Component buttonItem
    property alias model: buttons.model

    implicitWidth: Math.max(column.implicitWidth, fab.item ? fab.item.implicitWidth : 0)
    implicitHeight: column.implicitHeight

    Loader {
        id: fab
        y: root.spacing
        active: root.fabItem !== null
        sourceComponent: root.fabItem
    }

    Column {
        id: column
        y: fab.item ? fab.y + fab.height + root.spacing : root.spacing
        spacing: 0

        Repeater {
            id: buttons
            delegate: root.buttonItem
        }
    }
}
