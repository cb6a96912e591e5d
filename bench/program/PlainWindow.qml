import QtQuick 2.15
import QtQuick.Controls 2.15

// A window of the size the program opens with: a page stack over one labelled page.
ApplicationWindow {
    id: window
    width: 500
    height: 300
    visible: true

    StackView {
        anchors.fill: parent
        initialItem: Page {
            header: ToolBar { Label { text: "Home"; anchors.centerIn: parent } }
            Button { anchors.centerIn: parent; text: "Open a show" }
        }
    }

    Connections {
        id: firstFrame
        target: window
        function onFrameSwapped() {
            firstFrame.enabled = false
            console.info("Main window shown")
        }
    }
}
