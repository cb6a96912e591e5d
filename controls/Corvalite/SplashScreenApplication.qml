import QtQuick 2.15

// Shows the splash from the turn after start until the main window has loaded.
Item {
    id: root

    property Component splashScreen
    property Component window
    readonly property alias splashScreenItem: splashLoader.item
    readonly property alias windowItem: windowLoader.item

    Component.onCompleted: Qt.callLater(function() { splashLoader.active = true })

    Loader {
        id: splashLoader
        active: false
        sourceComponent: root.splashScreen
        onStatusChanged: {
            if (status === Loader.Ready)
                windowLoader.active = true
        }
    }

    Loader {
        id: windowLoader
        active: false
        asynchronous: true
        sourceComponent: root.window
        onStatusChanged: {
            if (status === Loader.Ready)
                splashLoader.active = false
        }
    }
}
