import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex.Player 1.0 as LP

LP.BackwardButton {
    icon.source: C.Icons.skipBackward
}
