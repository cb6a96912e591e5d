import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// Lit while a module sends. A module sends at engine ticks, 33 ms apart: a flash that outlasts
// a few of them keeps steady traffic (a feedback every 100 ms comes 100 or 133 ms apart) lit,
// where a shorter one would go out at each longer gap and redraw the window ten times a second.
TC.BlinkingColorIcon {
    flashMs: 250
    icon.icon: C.Icons.arrowTopRight
    iconColor: C.Colors.white
}
