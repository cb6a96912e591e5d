import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The style singleton: its defaults, the theme switch, the dense metric set and the palette.
TestCase {
    name: "Style"
    when: windowShown
    width: 200
    height: 100

    // Qt Quick Controls' own Button, which the library's style provides.
    Button {
        id: styledButton
        text: "Corvalite"
    }

    C.Label { id: label; text: "label" }
    C.Button { id: button }

    // What a main window does: its own themes, installed once it is complete, gone with it.
    Component {
        id: windowThemes
        Item {
            readonly property alias dark: dark
            C.ColorTheme { id: dark; primary: "#00897B"; accent: "#E91E63" }
            C.ColorTheme { id: light; dark: false; primary: "#00897B"; background: "#FAFAFA" }
            C.TextTheme { id: text; button: Qt.font({ family: "Roboto", pixelSize: 17 }) }
            Component.onCompleted: {
                C.Style.textTheme = text
                C.Style.darkColorTheme = dark
                C.Style.lightColorTheme = light
            }
        }
    }
    Component {
        id: newButton
        C.Button { text: "new" }
    }

    function cleanup() {
        C.Style.theme = C.Style.Theme.Dark
        C.Style.dense = false
    }

    function near(actual, expected) {
        verify(Pixels.near(actual, expected, 1), actual + " is not " + expected)
    }

    function test_controlsComeFromTheStyle() {
        verify(styledButton.implicitWidth > 0)
        verify("outlined" in styledButton, "Qt Quick Controls' Button is the library's")
        verify(styledButton.highlighted)
    }

    function test_defaultsAreDark() {
        compare(C.Style.theme, C.Style.Theme.Dark)
        verify(C.Style.isDark)
        verify(C.Style.dark)
        near(C.Style.primaryTextColor(), "white")
        near(C.Style.primaryColor, "#202225")
        near(C.Style.accentColor, "#FFB835")
        compare(C.Style.colorTheme, C.Style.darkColorTheme)
        near(C.Style.colorTheme.background, "#121212")
        near(C.Style.colorTheme.accent, C.Colors.amber500)
        compare(C.Style.textTheme.button.pixelSize, 14)
        verify(!C.Style.dense)
        verify(!C.Style.shouldReverseForegroundOnPrimary)
        verify(C.Style.preferAccentOnPrimary)
    }

    // A window that goes takes its themes with it: the style falls back to its own, controls made
    // after it read them (any warning fails the case), and the next window's themes take over.
    function test_aWindowsThemesGoWithItAndTheNextWindowsTakeOver() {
        const own = [C.Style.textTheme, C.Style.darkColorTheme, C.Style.lightColorTheme]
        for (const round of ["first window", "second window"]) {
            const window = windowThemes.createObject(this)
            compare(C.Style.colorTheme, window.dark, round)
            near(C.Style.colorTheme.primary, "#00897B")
            const shown = newButton.createObject(this)
            compare(shown.font.pixelSize, 17, round)
            near(shown.backgroundColor, "#E91E63")
            shown.destroy()
            window.destroy()
            tryCompare(C.Style, "darkColorTheme", own[1])
            compare(C.Style.textTheme, own[0], round)
            compare(C.Style.lightColorTheme, own[2], round)
            const after = newButton.createObject(this)
            compare(after.font.pixelSize, 14, round)
            near(after.backgroundColor, C.Colors.amber500)
            C.Style.theme = C.Style.Theme.Light
            near(C.Style.colorTheme.primary, C.Colors.purple500)
            C.Style.theme = C.Style.Theme.Dark
            after.destroy()
        }
    }

    // The dark theme's background is tinted 8 % by its primary colour (indigo 500).
    function test_themeSwitch() {
        near(C.Style.colorTheme.background0, Qt.rgba((18 + 0.08 * (63 - 18)) / 255, (18 + 0.08 * (81 - 18)) / 255,
            (18 + 0.08 * (181 - 18)) / 255, 1))
        near(label.color, "white")
        C.Style.theme = C.Style.Theme.Light
        verify(!C.Style.dark)
        compare(C.Style.colorTheme, C.Style.lightColorTheme)
        near(C.Style.colorTheme.background0, "#FFFFFF")
        near(C.Style.colorTheme.primary, C.Colors.purple500)
        near(C.Style.primaryTextColor(), Qt.rgba(0, 0, 0, 0.87))
        near(C.Style.primaryTextColorReversed(), "white")
        near(C.Style.primaryColor, "white")
        near(C.Style.accentColor, "#FFC107")
        verify(C.Style.shouldReverseForegroundOnPrimary)
        near(label.color, C.Style.lightColorTheme.primaryText)
        C.Style.theme = C.Style.Theme.Dark
        near(C.Style.primaryTextColorReversed(), Qt.rgba(0, 0, 0, 0.87))
        near(label.color, "white")
    }

    function test_colours() {
        near(C.Style.rippleColor(7), "#20FFFFFF")
        near(C.Style.rippleColor(C.Style.RippleBackground.AccentLight), Qt.rgba(1, 0xB8 / 255, 0x35 / 255, 0.2))
        near(C.Style.rippleColor(C.Style.RippleBackground.Background), "#20FFFFFF")
        compare(C.Colors.red, "#F44336")
        compare(C.Style.red.toString(), "#f44336")
        near(C.Style.overlayColor, Qt.rgba(0x2F / 255, 0x31 / 255, 0x36 / 255, 0.6))
        near(C.Style.dialogColor, Qt.lighter("#2F3136", 1.375))
        near(C.Style.switchIndicator.switchCheckedTrackColor, Qt.rgba(1, 0xB8 / 255, 0x35 / 255, 0.5))
        C.Style.theme = C.Style.Theme.Light
        near(C.Style.overlayColor, Qt.rgba(0x2F / 255, 0x31 / 255, 0x36 / 255, 0.6))
        near(C.Style.rippleColor(C.Style.RippleBackground.Background), "#0C000000")
        near(C.Style.errorTextColor(), "#f44336")
        near(C.Style.dividersColor(), Qt.rgba(0, 0, 0, 0.23))
        near(C.Style.cardBackgroundColor, Qt.darker("white", 1.25))
    }

    // The whole interface re-lays when `dense` flips: the metrics and the controls bound to them.
    function test_denseSwitch() {
        const metrics = [
            [C.Style.rawButton, "minHeight", 36, 24], [C.Style.rawButton, "padding", 16, 7],
            [C.Style.menu, "verticalPadding", 8, 2], [C.Style.fab, "minHeightExtended", 56, 44],
            [C.Style.checkIndicator, "iconWidth", 19, 16], [C.Style.switchIndicator, "handleRadius", 20, 16],
            [C.Style.slider, "implicitHeight", 48, 34], [C.Style.card, "mediaImplicitWidth", 344, 276],
            [C.Style.scroll, "implicitWidthInactive", 4, 2], [C.Style, "smallSpacing", 8, 6],
            [C.Style, "largeIcon", 40, 36], [C.Style, "display3FontPixelSize", 56, 50],
            [C.Style, "display2FontPointSize", 33.75, 30], [C.Style.delegate, "implicitWidth", 200, 160]
        ]
        for (const [group, name, normal] of metrics)
            compare(group[name], normal, name)
        compare(button.implicitHeight, 48)
        C.Style.dense = true
        for (const [group, name, normal, dense] of metrics)
            compare(group[name], dense, name)
        compare(button.implicitHeight, 32)
        C.Style.dense = false
        compare(button.implicitHeight, 48)
    }

    function test_delegateMetrics() {
        const D = C.Style.DelegateType
        compare(D.RoundIcon, D.Round)
        const rows = [
            ["implicitHeight", D.Icon, 1, 56, 44], ["implicitHeight", D.RoundIcon, 2, 72, 62],
            ["implicitHeight", D.Square, 1, 72, 58], ["implicitHeight", D.Default, 3, 88, 70],
            ["implicitHeight", D.Overline, 2, 88, 70], ["implicitHeight", D.Default, 7, 48, 38],
            ["topPadding", D.Square, 2, 8, 9], ["topPadding", D.Icon, 2, 24, 20], ["topPadding", D.Overline, 1, 0, 0],
            ["spacing", D.Large, 3, 20, 16], ["spacing", D.Icon, 1, 32, 26], ["leftPadding", D.Large, 1, 0, 0],
            ["baselineOffsetText", D.Overline, 1, 48, 38], ["baselineOffsetText", D.Round, 2, 32, 26],
            ["baselineOffsetSecText", D.Default, 2, 48, 38], ["baselineOffsetSecText", D.Default, 1, 0, 0]
        ]
        for (const dense of [false, true]) {
            C.Style.dense = dense
            for (const [fn, type, lines, normal, denseValue] of rows)
                compare(C.Style.delegate[fn](type, lines), dense ? denseValue : normal, fn + " " + type + " " + lines)
            compare(C.Style.delegate.roundWidth(true), dense ? 44 : 56)
            compare(C.Style.delegate.largeWidth(), dense ? 80 : 100)
        }
    }

    // Every shade of the palette is Material Design's, as Qt's Material style knows it.
    function test_paletteIsMaterials() {
        const hues = ["red", "pink", "purple", "deepPurple", "indigo", "blue", "lightBlue", "cyan", "teal", "green",
            "lightGreen", "lime", "yellow", "amber", "orange", "deepOrange", "brown", "gray", "blueGray"]
        const shades = ["50", "100", "200", "300", "400", "500", "600", "700", "800", "900", "A100", "A200", "A400",
            "A700"]
        let checked = 0
        for (let hue = 0; hue < hues.length; ++hue) {
            for (let shade = 0; shade < (hue < 16 ? 14 : 10); ++shade) {
                const name = hues[hue] + shades[shade]
                const value = C.Colors[name]
                compare(value, value.toUpperCase(), name)
                near(value, Material.color(hue, shade))
                ++checked
            }
            compare(C.Colors[hues[hue]], C.Colors[hues[hue] + "500"])
            compare(C.Colors[hues[hue] + "A100"] === undefined, hue >= 16)
        }
        compare(checked, 16 * 14 + 3 * 10)
        compare(C.Colors.black, "#000000")
        compare(C.Colors.white, "#FFFFFF")
        near(C.Style.lime, C.Colors.lime500)
    }
}
