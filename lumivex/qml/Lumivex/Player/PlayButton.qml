import QtQuick 2.15
import Lumivex.Icons 1.0 as Icons

// Plays a paused player, pauses a playing one.
BigButton {
    id: button

    property bool displayPause: player !== null && player.isPlaying

    objectName: "playButton"
    icon.source: displayPause ? Icons.Manager.pause : Icons.Manager.play
    onClicked: player.isPlaying ? player.pause() : player.play()
}
