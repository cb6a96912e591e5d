import QtQuick 2.15
import Corvalite 1.0 as C

// A dialog's centred title with a close button at its right.
Item {
    id: root

    property alias text: title.text

    signal quitClicked()

    implicitWidth: 300
    implicitHeight: Math.max(title.implicitHeight, quitButton.implicitHeight)

    C.LabelHeadline6 {
        id: title
        anchors.fill: parent
        leftPadding: C.Style.smallSpacing
        rightPadding: C.Style.smallSpacing
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    ActionButton {
        id: quitButton
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        icon.source: C.Icons.close
        onClicked: root.quitClicked()
    }
}
