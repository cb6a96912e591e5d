import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex.Player 1.0 as LP

LP.MenuButton {
    icon.source: C.Icons.dotsVertical
}
