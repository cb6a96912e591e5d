import QtQuick 2.15
import Lumivex.Icons 1.0 as Icons

Button {
    objectName: "previousButton"
    icon.source: Icons.Manager.previous
    onClicked: player.seek(0)
}
