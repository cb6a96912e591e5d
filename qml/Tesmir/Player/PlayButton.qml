import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex.Player 1.0 as LP

LP.PlayButton {
    icon.source: displayPause ? C.Icons.pause : C.Icons.play
}
