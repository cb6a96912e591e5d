import QtQuick 2.15
import Corvalite 1.0 as C

// The light look: white surfaces with dark text on them (white text on the white primary would
// not show), amber accents.
BaseColorTheme {
    dark: false
    primary: C.Colors.white
    onPrimaryText: C.Colors.black
    accent: "#E59700"
    onAccentText: C.Colors.white
    background: "#FFFFFF"
    toolTip: "#323232"
}
