import QtQuick 2.15
import Lumivex.Icons 1.0 as Icons

// Two entries back, or to the start when fewer lie behind; only while paused away from the start.
Button {
    objectName: "backwardButton"
    icon.source: Icons.Manager.backward
    enabled: player !== null && !player.isPlaying && player.duration !== 0 && player.position !== 0
    onClicked: {
        const back = 2 * player.period
        player.seek(player.position < back ? 0 : player.position - back)
    }
}
