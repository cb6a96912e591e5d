import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls.Material 2.15
import Corvalite 1.0 as Corvalite

// A frameless splash window that shows itself once created.
Window {
    id: window

    property alias from: splash.from
    property alias to: splash.to
    property alias value: splash.value
    property alias indeterminate: splash.indeterminate
    property alias padding: splash.padding
    property alias image: splash.image
    property alias text: splash.text
    property alias version: splash.version

    width: 400
    height: 200
    color: Corvalite.Style.backgroundColor
    flags: Qt.SplashScreen
    Material.theme: Corvalite.Style.isDark ? Material.Dark : Material.Light
    Material.primary: Corvalite.Style.primaryColor
    Material.background: Corvalite.Style.backgroundColor
    Material.accent: Corvalite.Style.accentColor
    Material.foreground: Corvalite.Style.foregroundColor

    Component.onCompleted: show()

    SplashScreen {
        id: splash
        anchors.fill: parent
    }
}
