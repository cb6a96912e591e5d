import QtQuick 2.15
import Corvalite 1.0 as C

// The application's type scale: Space Grotesk headings, Open Sans text, Fira Code for code and
// figures.
C.TextTheme {
    headline1: Qt.font({ family: "Space Grotesk", pixelSize: 105, weight: Font.Light, letterSpacing: -1.5 })
    headline2: Qt.font({ family: "Space Grotesk", pixelSize: 66, weight: Font.Light, letterSpacing: -0.5 })
    headline3: Qt.font({ family: "Space Grotesk", pixelSize: 52, weight: Font.Normal, letterSpacing: 0 })
    headline4: Qt.font({ family: "Space Grotesk", pixelSize: 37, weight: Font.Normal, letterSpacing: 0.25 })
    headline5: Qt.font({ family: "Space Grotesk", pixelSize: 26, weight: Font.Normal, letterSpacing: 0 })
    headline6: Qt.font({ family: "Space Grotesk", pixelSize: 20, weight: Font.Bold, letterSpacing: 0.15 })
    subtitle1: Qt.font({ family: "Space Grotesk", pixelSize: 17, weight: Font.Medium, letterSpacing: 0.15 })
    subtitle2: Qt.font({ family: "Space Grotesk", pixelSize: 15, weight: Font.Medium, letterSpacing: 0.1 })
    body1: Qt.font({ family: "Open Sans", pixelSize: 15, weight: Font.Medium, letterSpacing: 0.25 })
    body2: Qt.font({ family: "Open Sans", pixelSize: 13, weight: Font.Medium, letterSpacing: 0.25 })
    button: Qt.font({ family: "Open Sans", pixelSize: 14, weight: Font.DemiBold, letterSpacing: 0.1 })
    caption: Qt.font({ family: "Open Sans", pixelSize: 12, weight: Font.Medium, letterSpacing: 0.3 })
    overline: Qt.font({ family: "Open Sans", pixelSize: 10, weight: Font.Bold, letterSpacing: 1.5,
                        capitalization: Font.AllUppercase })
    hint1: Qt.font({ family: "Open Sans", pixelSize: 9, weight: Font.Medium, letterSpacing: 0.5 })
    hint2: Qt.font({ family: "Open Sans", pixelSize: 9, weight: Font.Normal, letterSpacing: 0.5 })

    property font monoHeading: Qt.font({ family: "Fira Code", pixelSize: 32, weight: Font.Medium })
    property font monoTitle: Qt.font({ family: "Roboto Mono", pixelSize: 16, weight: Font.Black })
    property font monoBody: Qt.font({ family: "Fira Code", pixelSize: 12, weight: Font.Normal })
    property font monoCaption: Qt.font({ family: "Fira Code", pixelSize: 11, weight: Font.Normal })
    property font monoHint: Qt.font({ family: "Fira Code", pixelSize: 10, weight: Font.Normal })
}
