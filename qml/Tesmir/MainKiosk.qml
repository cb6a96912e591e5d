import QtQuick 2.15
import Qt.labs.settings 1.1
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Middlewares 1.0 as Middlewares
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as Theme
import Tesmir.Windows 1.0 as Windows

// The kiosk front end: one full-screen window, no splash.
Item {
    id: root

    property int appTheme: C.Style.theme
    property alias window: window

    Settings {
        property alias appTheme: root.appTheme
    }
    // A restored value ends the binding: later choices are followed from here.
    Connections {
        target: C.Style
        function onThemeChanged() { root.appTheme = C.Style.theme }
    }

    Windows.KioskWindow {
        id: window
        Tesmir.View.screenUid: 1

        Middlewares.MiddlewareList {
            Component.onCompleted: {
                Stores.Show.init()
                Stores.Station.init()
                Stores.Application.init()
            }
        }
        Actions.ActionList {}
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
