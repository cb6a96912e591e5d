import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A modal dialog with two progress bars, each over its message.
ModalDialog {
    id: control

    property alias from: bar.from
    property alias to: bar.to
    property alias value: bar.value
    property alias text: label.text
    property alias textColor: label.color
    property alias textElide: label.elide
    property alias from2: bar2.from
    property alias to2: bar2.to
    property alias value2: bar2.value
    property alias text2: label2.text
    property alias textColor2: label2.color
    property alias textElide2: label2.elide

    title: qsTr("Exporting Frames")
    width: implicitWidth

    contentItem: Item {
        implicitWidth: Corvalite.Style.dialog.implicitWidth - 2 * Corvalite.Style.card.horizontalPadding
        implicitHeight: Math.floor(bar.height + label.height + bar2.height + label2.height
            + 3 * Corvalite.Style.card.verticalPadding)

        ProgressBar { id: bar; width: parent.width }
        Label {
            id: label
            y: bar.y + bar.height + Corvalite.Style.card.verticalPadding
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Corvalite.Style.secondaryTextColor()
            elide: Text.ElideRight
        }
        ProgressBar {
            id: bar2
            y: label.y + label.height + Corvalite.Style.card.verticalPadding
            width: parent.width
        }
        Label {
            id: label2
            y: bar2.y + bar2.height + Corvalite.Style.card.verticalPadding
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Corvalite.Style.secondaryTextColor()
            elide: Text.ElideRight
        }
    }
}
