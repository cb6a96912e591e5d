import QtQuick 2.15
import Lumivex.Icons 1.0 as Icons

Button {
    objectName: "nextButton"
    icon.source: Icons.Manager.next
    onClicked: player.seek(player.duration)
}
