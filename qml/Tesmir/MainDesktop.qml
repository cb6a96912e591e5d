import QtQuick 2.15
import Qt.labs.settings 1.1
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0 as Actions
import Tesmir.Controls 1.0 as TC
import Tesmir.Middlewares 1.0 as Middlewares
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as Theme
import Tesmir.Windows 1.0 as Windows

// The desktop front end: a splash window while the application window loads.
C.SplashScreenApplication {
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

    splashScreen: Component {
        TC.SplashScreenWindow {
            image: C.Style.isDark ? Tesmir.Images.brelvaneLogoBlanc : Tesmir.Images.brelvaneLogoNoir
            padding: C.Style.card.horizontalPadding
            text: qsTr("Loading Tesmir ...")
            version: Tesmir.Version.readable
        }
    }

    window: Component {
        Windows.DesktopWindow {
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
