import QtQuick 2.15
import QtQuick.Layouts 1.15

// A full-width column of items, centred vertically.
Item {
    default property alias content: layout.data

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    ColumnLayout {
        id: layout
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
    }
}
