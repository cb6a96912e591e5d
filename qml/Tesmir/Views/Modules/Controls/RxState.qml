import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// Lit while a module receives: the flash outlasts the gaps of a peer that sends steadily (every
// 100 ms, give or take its own timer's lateness), so such traffic leaves the window idle (see
// TxState).
TC.BlinkingColorIcon {
    flashMs: 250
    icon.icon: C.Icons.arrowBottomRight
    iconColor: C.Colors.white
}
