import QtQuick 2.15
import QtQuick.Window 2.15
import Corvalite 1.0 as C
import Tesmir.Views 1.0 as Views

// A full-screen application window that keeps no layout.
C.ApplicationWindow {
    id: window

    property alias stack: stack

    Component.onCompleted: {
        visibility = Window.FullScreen
        visible = true
    }

    Views.Stack {
        id: stack
    }
}
