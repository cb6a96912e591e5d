import QtQuick 2.15
import Corvalite 1.0 as C

C.Page {
    id: root

    signal clicked()

    property alias buttonText: content.buttonText

    Content {
        id: content
        anchors.centerIn: parent
        columns: 1
        onClicked: root.clicked()
    }
}
