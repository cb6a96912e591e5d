import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C

// Themes declared in QML, and the elevation any item can carry.
TestCase {
    name: "Themes"
    when: windowShown

    C.Theme {
        id: theme
        textTheme: C.TextTheme {}
        darkColorTheme: C.ColorTheme { primary: "#3f51b5" }
        lightColorTheme: C.ColorTheme { dark: false; background: "#ffffff" }
    }

    Item { id: raised; C.Theme.elevation: 4 }

    function test_themeSwitchesItsColours() {
        compare(theme.colorTheme, theme.darkColorTheme)
        verify(Qt.colorEqual(theme.colorTheme.primaryText, "white"))
        theme.dark = false
        compare(theme.colorTheme, theme.lightColorTheme)
        verify(Qt.colorEqual(theme.colorTheme.background0, "#ffffff"))
        compare(theme.textTheme.button.pixelSize, 14)
        theme.dark = true
    }

    function test_attachedElevation() {
        compare(raised.C.Theme.elevation, 4)
        compare(theme.darkColorTheme.getOverlayForElevation(raised.C.Theme.elevation), 0.09)
    }
}
