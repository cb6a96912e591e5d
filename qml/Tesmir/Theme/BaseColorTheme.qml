import QtQuick 2.15
import Corvalite 1.0 as C

// The base of the application's colour themes: the control library's theme as it is.
C.ColorTheme {}
