import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// What the window shows while no show is open.
TC.Page {
    id: root

    function reset() {
        layout.reset()
    }

    TC.Card {
        id: card
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width + 2 * radius)
        height: Math.min(600, root.height + 2 * radius)
        padding: C.Style.largeSpacing

        CardLayout {
            id: layout
            anchors.fill: parent
        }
    }
}
