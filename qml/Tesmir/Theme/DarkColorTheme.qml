import QtQuick 2.15
import Corvalite 1.0 as C

// The dark look: indigo surfaces, amber accents on near-black.
BaseColorTheme {
    dark: true
    primary: C.Colors.indigo500
    onPrimaryText: C.Colors.white
    accent: "#FFC107"
    onAccentText: C.Colors.white
    background: "#121212"
    toolTip: "#F0F0F0"
}
