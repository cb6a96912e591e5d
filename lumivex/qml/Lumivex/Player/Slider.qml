import QtQuick 2.15
import QtQml 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// The player's position: it follows the player unless held, pauses while held (resuming a
// player that was playing) and seeks at each move. A move in the first or last percent seeks to
// the very start or end, asking for a frame of every camera there.
C.Slider {
    id: slider

    property QtObject player: null
    property bool shouldRestorePlay: false
    // Off: a move seeks to the value as it is.
    property bool seekCompleteFrames: true

    objectName: "playerSlider"
    enabled: player !== null
    from: 0
    to: player !== null ? player.duration : 0
    stepSize: player !== null && player.period > 0 ? player.period : 1
    snapMode: T.Slider.SnapOnRelease

    Binding on value {
        when: slider.player !== null && !slider.pressed
        value: slider.player !== null ? slider.player.position : 0
        restoreMode: Binding.RestoreNone
    }

    onPressedChanged: {
        if (!player)
            return
        if (pressed) {
            shouldRestorePlay = player.isPlaying
            player.pause()
        } else if (shouldRestorePlay) {
            player.play()
        }
    }

    // The seek of a move, at the handle as it stands.
    function seekMoved() {
        if (!seekCompleteFrames) {
            player.seek(value)
            return
        }
        player.tryFetchCompleteFrame = true
        player.seek(position < 0.01 ? 0 : position > 0.99 ? player.duration : value)
        player.tryFetchCompleteFrame = false
    }

    onMoved: seekMoved()
}
