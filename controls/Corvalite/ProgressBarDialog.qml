import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A modal dialog with a progress bar over a message.
ModalDialog {
    id: control

    property alias from: bar.from
    property alias to: bar.to
    property alias value: bar.value
    property alias text: label.text
    property alias textColor: label.color
    property alias textElide: label.elide

    title: qsTr("Exporting Frames")
    width: implicitWidth

    contentItem: Item {
        implicitWidth: Corvalite.Style.dialog.implicitWidth - 2 * Corvalite.Style.card.horizontalPadding
        implicitHeight: Math.floor(bar.height + label.height + Corvalite.Style.card.verticalPadding)

        ProgressBar {
            id: bar
            width: parent.width
        }

        Label {
            id: label
            y: bar.height + Corvalite.Style.card.verticalPadding
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Corvalite.Style.secondaryTextColor()
            elide: Text.ElideRight
        }
    }
}
