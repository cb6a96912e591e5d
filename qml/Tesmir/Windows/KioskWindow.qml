import QtQuick 2.15
import QtQuick.Window 2.15
import Corvalite 1.0 as C
import Tesmir.Views 1.0 as Views

// A full-screen application window that keeps no layout.
C.ApplicationWindow {
    id: window

    property alias stack: stack

    Component.onCompleted: {
        // Full screen is a request to the window manager: without one the window keeps its
        // default size, so it takes its screen's geometry itself.
        x = screen.virtualX
        y = screen.virtualY
        width = screen.width
        height = screen.height
        visibility = Window.FullScreen
        visible = true
    }

    Views.Stack {
        id: stack
    }
}
