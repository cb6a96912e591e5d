import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Views 1.0 as Views

// The desktop application window: it reopens where it was last closed.
C.ApplicationWindow {
    id: window

    property alias stack: stack

    width: 500
    height: 300
    minimumWidth: 300
    minimumHeight: 300

    C.WindowLayoutSave {
        name: "Tesmir"
    }

    Views.Stack {
        id: stack
    }

    // Start-up ends with the first frame the operator sees.
    Connections {
        id: firstFrame
        target: window
        function onFrameSwapped() {
            firstFrame.enabled = false
            console.info("Main window shown")
        }
    }
}
