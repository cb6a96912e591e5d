import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A modal dialog with a spinning indicator over a message; only its buttons or its owner close it.
ModalDialog {
    id: control

    property string text

    width: implicitWidth
    closePolicy: T.Popup.NoAutoClose

    contentItem: Item {
        implicitWidth: Corvalite.Style.dialog.implicitWidth - 2 * Corvalite.Style.card.horizontalPadding
        implicitHeight: Math.floor(indicator.height + label.height + Corvalite.Style.card.verticalPadding)

        BusyIndicator {
            id: indicator
            anchors.horizontalCenter: parent.horizontalCenter
            running: control.visible
        }

        Label {
            id: label
            y: indicator.height + Corvalite.Style.card.verticalPadding
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: control.text
            color: Corvalite.Style.secondaryTextColor()
            elide: Text.ElideRight
        }
    }
}
