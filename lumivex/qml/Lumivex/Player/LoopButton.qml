import QtQuick 2.15
import Lumivex.Icons 1.0 as Icons

Button {
    id: button

    readonly property bool loop: player !== null && player.loop

    objectName: "loopButton"
    icon.source: Icons.Manager.loop
    checkable: true
    checked: loop
    onToggled: {
        player.loop = checked
        checked = Qt.binding(() => button.loop)
    }
}
