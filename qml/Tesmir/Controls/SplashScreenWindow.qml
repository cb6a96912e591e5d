import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls.Material 2.15
import Corvalite 1.0 as C

// A frameless splash window that shows itself once created; the Material colours are those of
// its progress bar.
Window {
    property alias from: splash.from
    property alias to: splash.to
    property alias value: splash.value
    property alias indeterminate: splash.indeterminate
    property alias image: splash.image
    property alias padding: splash.padding
    property alias text: splash.text
    property alias version: splash.version

    width: 400
    height: 200
    flags: Qt.SplashScreen
    color: C.Style.backgroundColor
    Material.theme: C.Style.isDark ? Material.Dark : Material.Light
    Material.primary: C.Style.primaryColor
    Material.background: C.Style.backgroundColor
    Material.accent: C.Style.accentColor
    Material.foreground: C.Style.foregroundColor

    Component.onCompleted: visible = true

    SplashScreen {
        id: splash
        anchors.fill: parent
    }
}
