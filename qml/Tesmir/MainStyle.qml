import QtQuick 2.15
import Qt.labs.settings 1.1
import Corvalite 1.0 as C
import Tesmir.Theme 1.0 as Theme

// The look every main window starts with: the application's colour and text themes installed
// into the style, and the last run's choice of dark or light.
Item {
    id: root

    property int appTheme: C.Style.theme

    Settings {
        property alias appTheme: root.appTheme
    }
    // A restored value ends the binding: later choices are followed from here.
    Connections {
        target: C.Style
        function onThemeChanged() { root.appTheme = C.Style.theme }
    }

    Theme.DarkColorTheme { id: darkTheme }
    Theme.LightColorTheme { id: lightTheme }
    Theme.TextTheme { id: textTheme }

    Component.onCompleted: {
        C.Style.theme = appTheme
        C.Style.textTheme = textTheme
        C.Style.darkColorTheme = darkTheme
        C.Style.lightColorTheme = lightTheme
    }
}
