import QtQuick 2.15
import Lumivex.Icons 1.0 as Icons

// Two entries on, or to the end when fewer lie ahead; only while paused with an entry ahead.
Button {
    objectName: "forwardButton"
    icon.source: Icons.Manager.forward
    enabled: player !== null && !player.isPlaying && player.position + player.period < player.duration
    onClicked: {
        const ahead = player.position + 2 * player.period
        player.seek(ahead > player.duration ? player.duration : ahead)
    }
}
