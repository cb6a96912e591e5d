import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Controls 1.0 as TC

// Flickers at most every 100 ms while a module sends.
TC.BlinkingColorIcon {
    icon.icon: C.Icons.arrowTopRight
    iconColor: C.Colors.white
}
